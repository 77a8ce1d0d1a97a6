/// The multipliers that the player's collection and the play mode give one battle, gathered when it is made.
#pragma once

namespace vesk {

enum class ModeBattle { Classic = 0, Dungeon = 1, Race = 2, Event = 3, AdCreative = 10 };

class BattleModeConfig {
 public:
  explicit BattleModeConfig(ModeBattle modeBattle);

  ModeBattle Mode() const { return _modeBattle; }

  /// Of the energy's production.
  float FoodRate = 1;
  /// Of the player's units and skills.
  float DamageRate = 1;
  float HpRate = 1;
  float CastleHPRate = 1;
  float CoinAddRate = 1;
  /// Added to the factor by which the result's ad multiplies the coins.
  float AdBoost = 0;
  /// Whether a rank-up takes the player back to the story's first battle.
  bool isBattleReset = false;

 private:
  void AddEventBoosts();
  void AddCards();
  void AddRunes();
  void AddEquipment();
  void AddMedals();
  void AddSeasonPass();

  ModeBattle _modeBattle;
};

}  // namespace vesk
