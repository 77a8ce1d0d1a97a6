/*
 * Places the player's units at the gate with their data multiplied by the battle's rates. The
 * hero's data is built from the first soldier's and then takes the same path as any soldier, so
 * its own factors, the battle's rates and an enlargement all multiply together. SetUP has to run
 * before the first spawn, because it supplies the gate's node and the rates.
 */
#include "game/Scripts/Battle/Runner/PlayerSpawner.h"

#include "framework/Events/GameEvents.h"
#include "game/Scripts/Battle/BattleModeConfig.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Teams.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/Models/Collection/OwnedHero.h"

namespace vesk {
namespace {

/// The player's units are a little tougher than their table says.
constexpr float kHpBonus = 1.1F;
constexpr float kGiantScale = 1.25F;
constexpr float kGiantReach = 2;
constexpr int kPlacesAtGate = 3;

}  // namespace

// Indexes 0, 1 and 2 give 0.05, 0 and -0.05, and 3 starts again at 0.05.
float StaggeredHeight(int index) { return static_cast<float>(1 - index % kPlacesAtGate) * kSpawnSpacing; }

void PlayerSpawner::SetUP(Node& spawner, const BattleModeConfig& config, GameEvent event, Vec2 fixedDirection) {
  _spawner = spawner;
  _fixedDirection = fixedDirection;
  _damageRate = config.DamageRate;
  _hpRate = config.HpRate * kHpBonus;
  _event = std::move(event);
  _event.Name = EventKind::SPAWN_SOLDIER;
  // An enlargement left unused in one battle must not carry over to the next. The soldier index is
  // not reset, so the staggering runs on.
  isEnlargement = false;
}

Vec2 PlayerSpawner::Gate() const { return _spawner->WorldPosition(); }

Soldier& PlayerSpawner::SpawnPlayerSoldier(SoldierData soldier) {
  const Ref<StageReferrence> stage = StageReferrence::Instance();
  const float height = StaggeredHeight(_playerSoldierIndex++);
  const Vec2 position = Gate() + Vec2{0, height};
  Soldier& unit = stage->Place(soldier.Template, position);

  soldier.AttackDamage *= _damageRate;
  soldier.HP *= _hpRate;
  // Reading the flag also clears it, so one request enlarges one unit. This has to come before the
  // unit's set-up, which is handed the changed data.
  if (std::exchange(isEnlargement, false)) Enlarge(unit, soldier);
  unit.SetUP(soldier, 0, kPlayerTeam, true, nullptr, nullptr);
  unit.SetFixed(height > 0 ? _fixedDirection : -_fixedDirection, nullptr);

  stage->PlayerList.emplace_back(unit);
  // Raised once the unit is on the player's list, so a listener can find it there. Each spawn
  // sends a clone and keeps the stored event for the next.
  GameEvents::OnEvent().Raise(_event.Clone());
  return unit;
}

void PlayerSpawner::Enlarge(Soldier& unit, SoldierData& soldier) const {
  unit.GetNode().SetScale({kGiantScale, kGiantScale});
  soldier.AttackDamage *= enlargementPar;
  soldier.HP *= enlargementPar;
  soldier.AttackRange *= kGiantReach;
  OnEnlarged.Raise(unit);
}

Soldier& PlayerSpawner::SpawnHero(const OwnedHero& hero, const SoldierData& firstKind, const HeroBoosts& boosts) {
  SoldierData soldier = firstKind.Clone();
  const BaseSoldierInfo& look = hero.BaseSoldierInfo();
  soldier.ID = kHeroId;
  soldier.Name = hero.Name();
  soldier.Template = look.Template;
  soldier.MotionTime = look.MotionTime;
  soldier.AttackRange = look.AttackRange;
  soldier.CoolTime = look.CoolTime;

  // A boost of 0.5 and a hero rate of 2 give 1.5 * 2 = 3 times the first kind's hit points, before
  // the battle's rate is applied.
  soldier.HP *= (boosts.hp + 1) * hero.HPRate();
  soldier.AttackDamage *= (boosts.damage + 1) * hero.DamageRate();
  // Set outright, so the first kind's own critical rate doesn't count.
  soldier.CriticalRate = boosts.criticalRate;
  soldier.MoveSpeed *= boosts.moveSpeed + 1;
  return SpawnPlayerSoldier(std::move(soldier));
}

}  // namespace vesk
