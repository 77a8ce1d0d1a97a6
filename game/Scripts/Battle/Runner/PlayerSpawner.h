/// Sends the player's soldiers and hero onto the field, with the battle's multipliers applied.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "framework/Events/GameEvent.h"

namespace vesk {

class BattleModeConfig;
class Node;
class OwnedHero;
class Soldier;
struct SoldierData;

/// What the hero's equipment adds, as fractions.
struct HeroBoosts {
  float damage = 0;
  float hp = 0;
  float criticalRate = 0;
  float moveSpeed = 0;
};

class PlayerSpawner {
 public:
  static constexpr int kHeroId = 99;

  /// For each battle. `event` is raised, under the name of a spawn, for every unit. A new unit sets off along
  /// `fixedDirection`, or against it, until the runner aims it.
  void SetUP(Node& spawner, const BattleModeConfig& config, GameEvent event, Vec2 fixedDirection);

  Soldier& SpawnPlayerSoldier(SoldierData soldier);
  /// The hero's strength is a multiple of that of `firstKind`, the deck's first soldier.
  Soldier& SpawnHero(const OwnedHero& hero, const SoldierData& firstKind, const HeroBoosts& boosts);

  /// Where the units appear.
  Vec2 Gate() const;

  /// The next unit is a giant, `enlargementPar` times as strong.
  bool isEnlargement = false;
  float enlargementPar = 1;
  Signal<Soldier&> OnEnlarged;

 private:
  void Enlarge(Soldier& unit, SoldierData& soldier) const;

  Ref<Node> _spawner;
  Vec2 _fixedDirection;
  float _damageRate = 1;
  float _hpRate = 1;
  GameEvent _event;
  int _playerSoldierIndex = 0;
};

/// The height above its gate at which the unit of this number appears: up, level and down in turn.
float StaggeredHeight(int index);

/// Between two neighbouring places at a gate.
inline constexpr float kSpawnSpacing = 0.05F;

}  // namespace vesk
