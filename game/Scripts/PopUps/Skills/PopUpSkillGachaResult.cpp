/*
 * Plays back a finished skill draw on a fixed set of tiles. Open clears the stage by hiding the
 * tiles and the close buttons; ShowResult, called by the signal hooked up in Woke, then stores the
 * skills and starts the Reveal coroutine. Open has to come first, since it would hide tiles that a
 * reveal has already shown.
 */
#include "game/Scripts/PopUps/Skills/PopUpSkillGachaResult.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/RoutineRunner.h"
#include "game/Scripts/Progression/Skills/SkillGachaManager.h"
#include "game/Scripts/UIs/Widgets/RevealRows.h"
#include "game/Scripts/Views/Skills/SkillTileView.h"

namespace vesk {

void PopUpSkillGachaResult::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("skillTileViews", _skillTileViews);
  f("firstDelay", _firstDelay);
  f("showDelayNormal", _showDelayNormal);
  f("showDelayNew", _showDelayNew);
  f.Optional("showSound", _showSound);
  f.Optional("newSound", _newSound);
  f.Check(!_skillTileViews.empty(), "a result needs a tile");
}

// The draw opens this first, so that it has woken to hear the skills.
void PopUpSkillGachaResult::Woke() { SkillGachaManager::OnShowResult().Add(this, &PopUpSkillGachaResult::ShowResult); }

void PopUpSkillGachaResult::Open(Callback onClose, Callback onApply) {
  for (const Ref<SkillTileView>& tile : _skillTileViews) tile->Hide();
  SetCloseButtons(false);
  PopUpBase::Open(std::move(onClose), std::move(onApply));
}

void PopUpSkillGachaResult::ShowResult(std::vector<SkillData> skills) {
  _skills = std::move(skills);
  std::vector<Ref<Node>> places;
  for (std::size_t i = 0; i < _skillTileViews.size(); ++i) {
    // This only gives the tile its place in the layout; it stays hidden until Reveal calls Show on
    // it.
    _skillTileViews[i]->GetNode().SetActive(i < _skills.size());
    places.emplace_back(&_skillTileViews[i]->GetNode());
  }
  FoldEmptyRows(places);
  // An earlier reveal would go on over the replaced _skills and fill the same tiles as the new
  // one.
  _reveal.Stop();
  // On the runner, so that the close buttons come back even when the pop-up is shut meanwhile.
  _reveal = RoutineRunner::Instance()->Run(Reveal());
}

Routine PopUpSkillGachaResult::Reveal() {
  co_await Seconds{_firstDelay};
  for (std::size_t i = 0; i < _skills.size() && i < _skillTileViews.size(); ++i) {
    const SkillData& skill = _skills[i];
    SkillTileView& tile = *_skillTileViews[i];
    tile.SetUP(skill, false, {});
    tile.Show();
    const SoundName& sound = skill.IsNew ? _newSound : _showSound;
    if (!sound.IsEmpty()) SoundManager::Instance()->Play(sound);
    // The last tile gets its pause too, before the buttons return. With the default delays, a new
    // skill and then a known one take 0.6 + 0.8 + 0.2 = 1.6 seconds.
    co_await Seconds{skill.IsNew ? _showDelayNew : _showDelayNormal};
  }
  SetCloseButtons(true);
}

void PopUpSkillGachaResult::SetCloseButtons(bool isShown) {
  for (const Ref<Button>& button : _closeButtons) button->GetNode().SetActive(isShown);
}

}  // namespace vesk
