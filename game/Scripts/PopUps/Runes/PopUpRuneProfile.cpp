/*
 * Draws one rune from a copy of its data and passes the press of the upgrade button on to
 * OnUpgrade. SetProfile decides from the rune's state which parts are visible and whether the
 * button can be pressed. The level-up itself is left to the handler, which calls SetProfile again
 * to show the outcome.
 */
#include "game/Scripts/PopUps/Runes/PopUpRuneProfile.h"

#include "engine/assets/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "framework/Sound/SoundManager.h"
#include "game/Scripts/Views/Runes/RuneView.h"

namespace vesk {
namespace {

constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kShort{1, 0, 0, 1};

}  // namespace

void PopUpRuneProfile::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("runeView", _runeView);
  f("name", _name);
  f("effect", _effect);
  f.Optional("nextEffect", _nextEffect);
  f("upgradeBtn", _upgradeBtn);
  f("cashText", _cashText);
  f("completeObj", _completeObj);
  f("incompleteObj", _incompleteObj);
  f.Optional("lockedObj", _lockedObj);
  f.Optional("buttonParticle", _buttonParticle);
}

void PopUpRuneProfile::Started() {
  PopUpBase::Started();
  _upgradeBtn->OnClick.Add(this, &PopUpRuneProfile::Upgrade);
}

void PopUpRuneProfile::SetProfile(const RuneData& data, bool hasEnaughCash) {
  _runeData = data;
  _runeView->SetUp(data);
  _name->SetText(data.Name());
  const bool isLocked = data.State == RuneState::Locked;
  _upgradeBtn->GetNode().SetActive(!isLocked);
  _effect->SetText(data.EffectString());
  // A locked rune shows neither the progress nor the price, so that nothing of the rune shown before stays up.
  const bool isCompleted = data.State == RuneState::Completed;
  if (_lockedObj) _lockedObj->SetActive(isLocked);
  _completeObj->SetActive(!isLocked && isCompleted);
  _incompleteObj->SetActive(!isLocked && !isCompleted);
  if (_nextEffect) {
    _nextEffect->GetNode().SetActive(!isCompleted);
    // A rune at level 3 shows the effect of level 4 here. A completed rune has no next level to
    // ask for, so the text is hidden and not built.
    if (!isCompleted) {
      _nextEffect->SetText(
          Localizer::Localize("rune_next_level", data.GetRuneInfo().Rune->EffectString(data.Level + 1)));
    }
  }
  if (isLocked) return;

  _cashText->SetColor(hasEnaughCash ? kAffordable : kShort);
  // Both conditions must hold: a completed rune keeps its button in view but cannot be bought
  // further, however much cash there is.
  _upgradeBtn->SetInteractable(hasEnaughCash && data.State == RuneState::Unlocked);
}

void PopUpRuneProfile::PlayParticle() {
  if (_buttonParticle) _buttonParticle->Play();
}

// The handler gets its own copy of the rune, since a SetProfile call made inside it overwrites
// _runeData while its argument is still in use.
void PopUpRuneProfile::Upgrade() {
  SoundManager::Instance()->Play("rank_up");
  // A copy: the handler shows the rune afresh, and may set another action.
  if (const auto onUpgrade = OnUpgrade) onUpgrade(RuneData(_runeData));
}

}  // namespace vesk
