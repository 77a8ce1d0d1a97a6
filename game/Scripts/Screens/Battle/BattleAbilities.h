/// The player's skills and hero in one battle, and the buttons that use them. It serves the story's runner or, on the
/// dungeon screen, the dungeon's.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/Battle/Skills/SkillPlayer.h"

namespace vesk {

class BattleManager;
class DoSkillBtnView;
class DungeonManager;
class HeroBtnView;
class OwnedHero;

class BattleAbilities : public Component {
 public:
  void Describe(Fields& f) override;

  static std::vector<SkillData> GetMySkills() { return EquippedSkills(); }
  SkillPlayer& Skills() { return _skillPlayer; }

  /// For a new battle. The buttons stay hidden until it starts.
  void SetUp();
  void ShowButtons();
  void HideButtons();
  /// Leaves the buttons in sight, greyed.
  void DisableButtons();

  /// After a continue: running skills stop, and the buttons of used ones stay off.
  void ReloadSkills();

 private:
  void Woke() override;

  /// A battle that has been decided, or that waits on a continue, takes no more orders.
  bool IsRunnerPlaying() const;
  void PlaySkill(const SkillData& skill);
  void OnStartSkill(const SkillData& skill);
  void OnSkillProgressChanged(const SkillData& skill, float time);
  void OnStartSkillTutorial();
  /// Null for a skill without a button.
  DoSkillBtnView* ButtonOf(const SkillData& skill) const;

  void OfferHero();
  void SpawnHero(const OwnedHero& hero);

  /// One of the two.
  Ref<BattleManager> _battleManager;
  Ref<DungeonManager> _dungeonManager;
  std::vector<Ref<DoSkillBtnView>> _doSkillBtnViews;
  Ref<HeroBtnView> _heroBtnView;

  SkillPlayer _skillPlayer;
  /// The skills that have a button, in the buttons' order.
  std::vector<SkillType> _slots;
};

}  // namespace vesk
