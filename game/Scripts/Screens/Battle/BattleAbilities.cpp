/*
 * Ties the skill player and the hero to the battle's buttons. SetUp hides the buttons and binds
 * the equipped skills to them, and ShowButtons then reveals the ones in use, so SetUp must come
 * first. A skill press goes to the skill player, whose signals come back here to switch the button
 * off and move its progress. Skill and hero presses are both dropped unless the runner is playing.
 */
#include "game/Scripts/Screens/Battle/BattleAbilities.h"

#include <algorithm>

#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Dungeon/DungeonManager.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Views/Battle/AbilityBtnView.h"

namespace vesk {

void BattleAbilities::Describe(Fields& f) {
  f.Optional("battleManager", _battleManager);
  f.Optional("dungeonManager", _dungeonManager);
  // The negations turn both references into truth values, so this holds when exactly one is set
  // and fails for both or neither.
  f.Check(!_battleManager != !_dungeonManager, "the abilities serve one runner");
  f("doSkillBtnViews", _doSkillBtnViews);
  // OnStartSkillTutorial takes the first button without looking.
  f.Check(!_doSkillBtnViews.empty(), "there must be a skill button");
  f("heroBtnView", _heroBtnView);
}

void BattleAbilities::Woke() {
  _skillPlayer.OnStart.Add(this, &BattleAbilities::OnStartSkill);
  _skillPlayer.OnTimePlayingTimeChanged.Add(this, &BattleAbilities::OnSkillProgressChanged);
  if (_battleManager) _battleManager->OnStartSkillTutorial.Add(this, &BattleAbilities::OnStartSkillTutorial);
}

void BattleAbilities::SetUp() {
  HideButtons();
  const std::vector<SkillData> skills = GetMySkills();
  _skillPlayer.SetUP(skills);

  _slots.clear();
  // With 4 skills and 3 buttons, 3 slots are filled; the skill player still holds the fourth, and
  // ButtonOf answers null for it.
  for (std::size_t i = 0; i < std::min(skills.size(), _doSkillBtnViews.size()); ++i) {
    const SkillData& skill = skills[i];
    // Only the story's runner holds the first skill back for its tutorial.
    const bool awaitsTutorial = i == 0 && _battleManager && GameConstant::HasFirstSkillTutorial();
    // The skill is captured by value because the local list is gone by the time the button is
    // pressed.
    const auto play = [this, skill] { PlaySkill(skill); };
    _doSkillBtnViews[i]->SetUP(skill.Icon, play, !awaitsTutorial);
    _slots.push_back(skill.Skill);
  }
}

void BattleAbilities::ShowButtons() {
  for (std::size_t i = 0; i < _slots.size(); ++i) _doSkillBtnViews[i]->GetNode().SetActive(true);
  if (ModelLevelOfStage::IsUnlockHero() && PlayModeManager::GetPlayMode() != ModeWQ::Event) OfferHero();
}

void BattleAbilities::HideButtons() {
  for (const auto& button : _doSkillBtnViews) button->GetNode().SetActive(false);
  _heroBtnView->GetNode().SetActive(false);
}

void BattleAbilities::DisableButtons() {
  for (const auto& button : _doSkillBtnViews) button->SetBtnActive(false);
  _heroBtnView->SetBtnActive(false);
}

void BattleAbilities::ReloadSkills() {
  // The slots and the buttons' actions are kept from SetUp, so the equipped skills must still be
  // the same ones in the same order.
  _skillPlayer.SetUP(GetMySkills());
  for (const auto& button : _doSkillBtnViews) button->SetProgress(0);
}

bool BattleAbilities::IsRunnerPlaying() const {
  return _battleManager ? _battleManager->IsPlaying() : _dungeonManager->IsPlaying();
}

void BattleAbilities::PlaySkill(const SkillData& skill) {
  // The button is switched off in OnStartSkill, not here, so a press that starts nothing leaves it
  // usable.
  if (IsRunnerPlaying()) _skillPlayer.Play(skill.Skill);
}

void BattleAbilities::OnStartSkill(const SkillData& skill) {
  if (DoSkillBtnView* button = ButtonOf(skill)) button->SetBtnActive(false);
}

void BattleAbilities::OnSkillProgressChanged(const SkillData& skill, float time) {
  // Progress is a share of the skill's Value: a time of 2 with a Value of 8 gives 0.25.
  if (DoSkillBtnView* button = ButtonOf(skill)) button->SetProgress(time / skill.Value);
}

void BattleAbilities::OnStartSkillTutorial() { _doSkillBtnViews.front()->SetBtnActive(true); }

DoSkillBtnView* BattleAbilities::ButtonOf(const SkillData& skill) const {
  // A skill's position in the slots is also its button's index, since SetUp fills both in one
  // loop.
  const auto slot = std::ranges::find(_slots, skill.Skill);
  return slot == _slots.end() ? nullptr : _doSkillBtnViews[static_cast<std::size_t>(slot - _slots.begin())].Get();
}

void BattleAbilities::OfferHero() {
  const std::optional<OwnedHero> hero = GetModel<ModelOwnedHero>().Data.GetSelectedHeroFirst();
  // Without a selected hero the button stays hidden, as HideButtons left it.
  if (!hero) return;
  const auto spawn = [this, chosen = *hero] { SpawnHero(chosen); };
  _heroBtnView->SetUP(hero->BaseSoldierInfo().Icon, spawn, true);
  _heroBtnView->GetNode().SetActive(true);
}

void BattleAbilities::SpawnHero(const OwnedHero& hero) {
  if (!IsRunnerPlaying()) return;
  using enum EquipmentEffectType;
  // The equipment effects are read at the press, not when the hero was offered.
  const OwnedHeroData& owned = GetModel<ModelOwnedHero>().Data;
  const HeroBoosts boosts{owned.GetHeroEquipmentEffect(Damage), owned.GetHeroEquipmentEffect(HP),
                          owned.GetHeroEquipmentEffect(Critical), owned.GetHeroEquipmentEffect(MoveSpeed)};
  if (_battleManager) {
    _battleManager->SpawnHero(hero, boosts.damage, boosts.hp, boosts.criticalRate, boosts.moveSpeed);
  } else {
    _dungeonManager->SpawnHero(hero, boosts.damage, boosts.hp, boosts.criticalRate);
  }
  // One offer gives one hero: the button stays off until OfferHero sets it up again.
  _heroBtnView->SetBtnActive(false);
}

}  // namespace vesk
