/// The home screen of the dungeons: their tiles between battles, and the dungeon's battle once a level is entered.
/// A run costs a key only when it is won; a key used up today can be bought back with an ad.
#pragma once

#include <vector>

#include "framework/Architecture/Flow/Screen/ScreenObjectBase.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"

namespace vesk {

class BattleAbilities;
class Button;
class DungeonManager;
class DungeonTileListView;
class EquipmentGachaManager;
class GameEventDouble;
class PopUpDungeonSelect;
struct DungeonLevelsInfo;

class ScreenDungeon : public ScreenObjectBase {
 public:
  /// The reward name under which an ad buys a run.
  static constexpr char kAdKeyReward[] = "get_dungeon_key";
  static constexpr int kTiles = 4;

  void Describe(Fields& f) override;
  std::string_view Name() const override { return ScreenNames::Dungeon; }

  /// The dungeon on a tile: the first three of the list, then today's daily one.
  static const DungeonLevelsInfo* DungeonOfTile(int index);
  /// Tile 0 is always open; the others open by the classic story and rank.
  static bool IsUnlocked(int index);
  static std::string GetLockText(int index);

  /// The level selection's enter: with a free run left, or after an ad while the day's ads allow it.
  void Play(int id, int level);

 private:
  void _Init() override;
  void _Leave() override;

  void UpdateView();
  void Play_(int id, int level);
  void OnRetireBtnClicked();
  void OnLose(DungeonData data);
  void OnWin(DungeonData data);
  void ReturnToTiles();
  void GrantReward(const DungeonLevelsInfo& dungeon, int level) const;

  PopUpDungeonSelect& Select() const;

  Ref<DungeonTileListView> _tileListView;
  Ref<DungeonManager> _dungeonManager;
  Ref<GameEventDouble> _ClaimGem;
  Ref<GameEventDouble> _ClaimPosion;
  Ref<GameEventDouble> _ClaimRunePotion;
  Ref<GameEventDungeonData> _StartDungeon;
  Ref<GameEventDungeonData> _LoseDungeon;
  Ref<GameEventDungeonData> _WinDungeon;
  Ref<EquipmentGachaManager> _equipmentGachaManager;
  Ref<BattleAbilities> _abilities;
  Ref<Node> shopButton;
  Ref<Button> RetireBtn;

  const DungeonLevelsInfo* dungeonLevelsInfo = nullptr;
};

}  // namespace vesk
