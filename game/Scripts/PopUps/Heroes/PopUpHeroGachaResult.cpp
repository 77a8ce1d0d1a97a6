/*
 * Reveals drawn heroes once the draw's signal hands them over. Opening hides the close buttons,
 * the signal's handler lays out the views and starts the reveal, and the reveal brings the buttons
 * back at its end. Opening must therefore come before the results, or the buttons would stay
 * hidden.
 */
#include "game/Scripts/PopUps/Heroes/PopUpHeroGachaResult.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "framework/Sound/SoundManager.h"
#include "game/Scripts/MasterDatas/Heroes/HeroListInfo.h"
#include "game/Scripts/Progression/PaidDraw.h"
#include "game/Scripts/Views/Heroes/HeroView.h"

namespace vesk {

void PopUpHeroGachaResult::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("tileViews", _tileViews);
  f("names", _names);
  f("revealSound", _revealSound);
  f.Check(_names.empty() || _names.size() == _tileViews.size(), "each view needs a name, or none does");
}

// The hero list's draw opens this first, so that it has woken to hear the heroes.
void PopUpHeroGachaResult::Woke() {
  DrawSignalsOf<HeroGachaResult>().onShow.Add(this, &PopUpHeroGachaResult::ShowResult);
}

void PopUpHeroGachaResult::Open(Callback onClose, Callback onApply) {
  SetCloseButtons(false);
  PopUpBase::Open(std::move(onClose), std::move(onApply));
}

void PopUpHeroGachaResult::ShowResult(std::vector<HeroGachaResult> results) {
  // With three views and one result, the last two views are hidden before the reveal fills the
  // first.
  for (std::size_t i = 0; i < _tileViews.size(); ++i) _tileViews[i]->GetNode().SetActive(i < results.size());
  Run(Reveal(std::move(results)));
}

// The results come by value because a coroutine keeps its own copy of them, where a reference
// could outlive the caller's list.
Routine PopUpHeroGachaResult::Reveal(std::vector<HeroGachaResult> results) {
  for (std::size_t i = 0; i < results.size() && i < _tileViews.size(); ++i) {
    const HeroInfo& hero = *results[i].HeroInfo;
    _tileViews[i]->SetHero(hero);
    _tileViews[i]->SetBadge(true);
    // Describe's check makes the names as many as the views, so one index serves both.
    if (!_names.empty()) _names[i]->SetText(Localizer::Localize(hero.BaseSoldierInfo().NameKey.name));
  }
  if (!results.empty() && !_revealSound.IsEmpty()) SoundManager::Instance()->Play(_revealSound);
  SetCloseButtons(true);
  co_return;
}

void PopUpHeroGachaResult::SetCloseButtons(bool isShown) {
  for (const Ref<Button>& button : _closeButtons) button->GetNode().SetActive(isShown);
}

}  // namespace vesk
