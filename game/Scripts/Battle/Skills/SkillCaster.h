/// Carries out on the stage what each skill does, as the skill player starts and ends it. Only the standstill of
/// `TimeStop` is left to the runner, which asks the skill player in every frame.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/Scripts/Battle/Skills/SkillData.h"
#include "game/Scripts/MasterDatas/Decks/SoldierData.h"

namespace vesk {

class EnergyCharger;
class PlayerSpawner;
class SkillPlayer;
class Soldier;

class SkillCaster : public Object {
 public:
  /// `isPlaying` tells whether the battle is on.
  SkillCaster(PlayerSpawner& spawner, std::function<bool()> isPlaying);

  /// For each battle. Skills are measured against the first soldier of the player's `deck`; a recall refunds into
  /// `energy`. A `stoneRange` above 0 widens the splash of every falling stone to it.
  void SetUP(SkillPlayer& skillPlayer, std::vector<SoldierData> deck, float damageRate, EnergyCharger& energy,
             float stoneRange = 0);

  /// Takes away what a skill, or any skill, has left on the field.
  void RemoveEffects(SkillType skill);
  void RemoveAllEffects();

 private:
  void OnSkillStart(const SkillData& skill);
  void OnSkillEnd(const SkillData& skill) { RemoveEffects(skill.Skill); }

  void StopTime(const SkillData& skill);
  void Shock(const SkillData& skill);
  void Augment(const SkillData& skill);
  void SendDecoys(const SkillData& skill);
  Routine RainStones(SkillData skill);
  void DropStone(const SkillData& skill);
  void Recall(const SkillData& skill);
  void Push(const SkillData& skill);
  void PrepareGiant(const SkillData& skill);
  void OnGiantSpawned(Soldier& giant);

  double Damage(const SkillData& skill) const;
  /// That of the skills which strike every enemy at once: their value counts twice.
  double SweepDamage(const SkillData& skill) const { return Damage(skill) * skill.Value; }

  /// An effect that goes with a unit, and one that stays on the field whatever becomes of the units.
  void Attach(const SkillData& skill, const Soldier& unit);
  Node& Place(const SkillData& skill, Vec2 position);

  PlayerSpawner& _spawner;
  std::function<bool()> _isPlaying;
  std::vector<SoldierData> _deck;
  float _damageRate = 1;
  Ref<EnergyCharger> _energy;
  float _stoneRange = 0;
  std::map<SkillType, std::vector<Ref<Node>>> _skillEffects;
  /// The effect that waits at the gate for the next soldier.
  Ref<Node> _giantCharm;
  /// Of the latest skill. Two at once would write one name over the other.
  Ref<Node> _flourish;
};

}  // namespace vesk
