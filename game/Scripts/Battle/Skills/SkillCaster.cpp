/*
 * Turns the start of a skill into damage, spawns, refunds and effects on the stage. SetUP must
 * come before the first skill, as it hooks the skill player's events and supplies the deck and the
 * energy. OnSkillStart then picks one method by the skill's type, and the effects made by Attach
 * and Place are listed under that type until OnSkillEnd removes them. The giant takes a longer
 * way: the skill only primes the spawner, whose event later hands over the soldier.
 */
#include "game/Scripts/Battle/Skills/SkillCaster.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/RoutineRunner.h"
#include "game/Scripts/Battle/Attacks/HighreturnEffect.h"
#include "game/Scripts/Battle/Attacks/StoneSkillBullet.h"
#include "game/Scripts/Battle/Runner/PlayerSpawner.h"
#include "game/Scripts/Battle/Runner/Rosters.h"
#include "game/Scripts/Battle/Skills/EnemyPush.h"
#include "game/Scripts/Battle/Skills/SkillPlayer.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Battle/Teams.h"

namespace vesk {
namespace {

/// By `SkillType`.
constexpr const char* kSounds[] = {"skill_time_stop", "skill_electric_shock", "skill_augmentation",
                                   "skill_lure",      "skill_stone",          "skill_highreturn",
                                   "skill_one_push",  "skill_enlargement"};

constexpr int kDecoys = 3;
/// That of no soldier kind: a decoy cost nothing, so there is nothing to refund.
constexpr int kDecoyId = -1;
constexpr float kDecoyHaste = 2;
constexpr float kDecoyRange = 0.3F;

constexpr int kStones = 20;
constexpr float kStoneInterval = 0.33F;
/// Stones land up to this far from the middle of the lane.
constexpr Vec2 kStoneReach{2, 0.5F};
/// From where a stone lands to where it appears.
constexpr Vec2 kStoneStart{-0.5F, 3};
/// A stone harms only by its splash, which deals half.
constexpr double kStoneWeight = 2;

StageReferrence& Stage() { return *StageReferrence::Instance(); }

}  // namespace

SkillCaster::SkillCaster(PlayerSpawner& spawner, std::function<bool()> isPlaying)
    : _spawner(spawner), _isPlaying(std::move(isPlaying)) {
  // Hooked once for the caster's whole life, unlike the skill player's events, which SetUP hooks
  // anew for each battle.
  _spawner.OnEnlarged.Add(this, &SkillCaster::OnGiantSpawned);
}

void SkillCaster::SetUP(SkillPlayer& skillPlayer, std::vector<SoldierData> deck, float damageRate,
                        EnergyCharger& energy, float stoneRange) {
  _deck = std::move(deck);
  _damageRate = damageRate;
  _energy = energy;
  _stoneRange = stoneRange;
  _skillEffects.clear();

  // Without the removal, a second battle with the same skill player would carry out every skill
  // twice.
  skillPlayer.OnStart.RemoveAll(this);
  skillPlayer.OnEnd.RemoveAll(this);
  skillPlayer.OnStart.Add(this, &SkillCaster::OnSkillStart);
  skillPlayer.OnEnd.Add(this, &SkillCaster::OnSkillEnd);
}

// The list is emptied before its nodes are destroyed, and the key stays in the map, so
// RemoveAllEffects can call this while it walks the map.
void SkillCaster::RemoveEffects(SkillType skill) {
  for (const Ref<Node>& effect : std::exchange(_skillEffects[skill], {})) {
    if (effect) effect->Destroy();
  }
}

void SkillCaster::RemoveAllEffects() {
  for (const auto& entry : _skillEffects) RemoveEffects(entry.first);
}

void SkillCaster::OnSkillStart(const SkillData& skill) {
  // The names are looked up by the enum's number, so a new skill type needs its sound at the same
  // place in the table.
  SoundManager::Instance()->Play(kSounds[static_cast<int>(skill.Skill)]);
  if (_flourish) _flourish->Destroy();
  _flourish = Stage().Place(skill.Flourish, {});

  switch (skill.Skill) {
    case SkillType::TimeStop: return StopTime(skill);
    case SkillType::ElectricShock: return Shock(skill);
    case SkillType::Augmentation: return Augment(skill);
    case SkillType::Lure: return SendDecoys(skill);
    case SkillType::Stone: RoutineRunner::Instance()->Run(RainStones(skill)); return;
    case SkillType::Highreturn: return Recall(skill);
    case SkillType::OnePush: return Push(skill);
    case SkillType::Enlargement: return PrepareGiant(skill);
  }
}

void SkillCaster::StopTime(const SkillData& skill) {
  StepSoldiers(Stage().EnemyList, [&](Soldier& enemy) {
    if (!enemy.IsBoss) Attach(skill, enemy);
  });
}

void SkillCaster::Shock(const SkillData& skill) {
  StepSoldiers(Stage().EnemyList, [&](Soldier& enemy) {
    // Attached, the bolt would vanish in its first frame with every enemy that it kills.
    Place(skill, enemy.Figure().WorldPosition());
    enemy.TakeDamage(SweepDamage(skill));
  });
}

// Raises the current damage of the units now on the field: a value of 0.5 turns 10 into 15.
// Soldiers spawned later are not touched here.
void SkillCaster::Augment(const SkillData& skill) {
  StepSoldiers(Stage().PlayerList, [&](Soldier& unit) {
    Attach(skill, unit);
    unit.SetDamage(unit.GetDamage() * (skill.Value + 1));
  });
}

void SkillCaster::SendDecoys(const SkillData& skill) {
  SoldierData decoy;
  decoy.ID = kDecoyId;
  decoy.HP = _deck.front().HP * skill.Value;
  decoy.MoveSpeed = _deck.front().MoveSpeed * kDecoyHaste;
  decoy.AttackRange = kDecoyRange;
  // The skill's effect is itself the decoy's soldier. It is not listed among the effects, so the
  // end of the skill does not remove it.
  decoy.Template = Template<Soldier>(skill.Effect);
  for (int i = 0; i < kDecoys; ++i) _spawner.SpawnPlayerSoldier(decoy);
}

// The skill is taken by value because the routine runs on after OnSkillStart has returned. The
// battle is checked before each stone, so the rain stops with it; a full rain drops its last stone
// after 19 waits, about 6.3 seconds.
Routine SkillCaster::RainStones(SkillData skill) {
  for (int i = 0; i < kStones && _isPlaying(); ++i) {
    DropStone(skill);
    co_await Seconds{kStoneInterval};
  }
}

void SkillCaster::DropStone(const SkillData& skill) {
  const float x = GameRandom().Range(-kStoneReach.x, kStoneReach.x);
  const float y = GameRandom().Range(-kStoneReach.y, kStoneReach.y);
  const Vec2 target{x, y};

  // A stone meant for (1, 0) appears at (0.5, 3) and so falls at a slant.
  auto& stone = Place(skill, target + kStoneStart).Get<StoneSkillBullet>();
  stone.GetNode().SetTag(kPlayerTeam);
  stone.SetUp(Damage(skill) * kStoneWeight, target);
  if (_stoneRange > 0) stone.SetRange(_stoneRange);
  // Puts the stone on the stage's list of stepped objects.
  Stage().Updates.emplace_back(stone);
}

void SkillCaster::Recall(const SkillData& skill) {
  const auto refundOf = [&skill](int cost) { return ToInt(skill.Value * static_cast<float>(cost)); };
  int totalCost = 0;
  StepSoldiers(Stage().PlayerList, [&](Soldier& unit) {
    const auto kind = std::ranges::find(_deck, unit.ID, &SoldierData::ID);
    // A unit that is not of the deck, such as a decoy, stays on the field and refunds nothing.
    if (kind == _deck.end()) return;

    unit.Delete();
    totalCost += kind->Cost;
    Place(skill, unit.Figure().WorldPosition()).Get<HighreturnEffect>().Text->SetText(ToText(refundOf(kind->Cost)));
  });
  // The sum is converted once, not unit by unit: at a value of 0.5, two units of cost 5 give back
  // exactly 5, whatever the two texts make of 2.5.
  _energy->Add(refundOf(totalCost));
}

void SkillCaster::Push(const SkillData& skill) {
  Place(skill, _spawner.Gate());
  StepSoldiers(Stage().EnemyList, [&](Soldier& enemy) { enemy.TakeDamage(SweepDamage(skill)); });
  PushEnemiesBack();
}

void SkillCaster::PrepareGiant(const SkillData& skill) {
  _spawner.isEnlargement = true;
  _spawner.enlargementPar = skill.Value + 1;
  // A second cast before the next spawn renews the factor but adds no second charm.
  if (!_giantCharm) _giantCharm = Place(skill, _spawner.Gate());
}

void SkillCaster::OnGiantSpawned(Soldier& giant) {
  // Letting go of the charm here lets the next cast place a new one.
  const Ref<Node> charm = std::exchange(_giantCharm, nullptr);
  if (!charm) return;
  charm->SetParent(giant.Figure(), Node::Keep::Local);
  charm->SetLocalPosition({});
  charm->Get<Animator>().Play("Taken");
}

// An attack of 10, a rate of 1.5 and a value of 2 give 30, and 60 for a sweep. The deck must not
// be empty.
double SkillCaster::Damage(const SkillData& skill) const {
  return _deck.front().AttackDamage * _damageRate * skill.Value;
}

void SkillCaster::Attach(const SkillData& skill, const Soldier& unit) {
  _skillEffects[skill.Skill].emplace_back(skill.Effect.Instantiate(&unit.Figure()));
}

Node& SkillCaster::Place(const SkillData& skill, Vec2 position) {
  return *_skillEffects[skill.Skill].emplace_back(Stage().Place(skill.Effect, position));
}

}  // namespace vesk
