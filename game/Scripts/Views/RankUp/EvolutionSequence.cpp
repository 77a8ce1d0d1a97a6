/*
 * Shows a story's ranks as a ladder in a pop-up and animates the step onto one of them. SetUp must
 * fill the places first; ShowPopUp then opens the ladder as it stood before the step, and
 * PlayAfterShow slides, lights and reveals the new rank. Play does both, while a caller that needs
 * something in between calls them apart.
 */
#include "game/Scripts/Views/RankUp/EvolutionSequence.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/Views/RankUp/EvolutionSequencePeriodView.h"
#include "game/Scripts/Views/RankUp/RankShowcase.h"

namespace vesk {
namespace {

constexpr char kPopUpKey[] = "EvolutionSequence";

constexpr float kStartDelay = 1;
constexpr float kSlideSeconds = 1;
constexpr float kLightSeconds = 0.2F;
constexpr float kRevealSeconds = 2;

// Ranks 0 and 1 both give place 0, as nothing lies before the first rank.
float PlaceBefore(int rank) { return static_cast<float>(std::max(rank - 1, 0)); }

}  // namespace

void EvolutionSequence::Describe(Fields& f) {
  f("periodViews", _periodViews);
  f("storyTxt", _storyTxt);
  f("parent", _parent);
  f("continueBtn", _continueBtn);
  f.Check(std::ssize(_periodViews) >= StoryListInfo::kRanksPerStory, "the ladder needs a place for every rank");
}

void EvolutionSequence::SetUp(const std::vector<Ref<DeckInfo>>& ranks, int story) {
  const std::size_t count = std::min(ranks.size(), _periodViews.size());
  for (std::size_t i = 0; i < _periodViews.size(); ++i) {
    EvolutionSequencePeriodView& view = *_periodViews[i];
    view.GetNode().SetActive(i < count);
    // Places beyond the given ranks are switched off above and must not read `ranks`, which has no
    // entry for them.
    if (i >= count) continue;
    const BaseStageInfo& rank = *ranks[i]->BaseStageInfo;
    // The last argument is true for each rank that has another one after it.
    view.SetUp(rank.RankIcon, rank.RankNameLocale(), rank.RankDescriptionLocale(), i + 1 < count);
    view.Showcase->Show(rank);
  }
  Localizer::Localize(*_storyTxt, "story_num", story);
}

void EvolutionSequence::ShowPopUp(int rank, std::function<void()> onClose) {
  PopUpManager::Instance()->Open(kPopUpKey, std::move(onClose));
  for (int i = 0; i < std::ssize(_periodViews); ++i) {
    EvolutionSequencePeriodView& view = *_periodViews[i];
    view.SetCircleFillAmount(i < rank ? 1 : 0);
    // For rank 3, circles 0 to 2 and bars 0 and 1 are full. Bar 2 and circle 3 stay empty for
    // PlayAfterShow to fill.
    view.SetBarFillAmount(i < rank - 1 ? 1 : 0);
    if (i < rank) view.PlayedAnim();
  }
  // Hidden until Reveal shows it, so the player cannot continue before the new rank is seen.
  _continueBtn->GetNode().SetActive(false);
  ScrollTo(PlaceBefore(rank));
}

void EvolutionSequence::PlayAfterShow(int rank) {
  const auto slide = [this, rank](float progress) {
    // The first rank has no bar leading to it, and index -1 would throw. The slide's second still
    // passes.
    if (rank == 0) return;
    // For rank 3 the ladder moves from place 2 to place 3 while the bar between them fills.
    ScrollTo(PlaceBefore(rank) + progress);
    _periodViews.at(rank - 1)->SetBarFillAmount(progress);
  };
  const auto light = [this, rank](float progress) { _periodViews.at(rank)->SetCircleFillAmount(progress); };

  ScrollTo(PlaceBefore(rank));
  Tween::Sequence(*this)
      .AppendInterval(kStartDelay)
      .Append(Tween::Value(*this, 0.F, 1.F, kSlideSeconds, slide).SetEase(Ease::InOutCirc))
      .Append(Tween::Value(*this, 0.F, 1.F, kLightSeconds, light).SetEase(Ease::InOutCirc))
      .OnComplete([this, rank] { Run(Reveal(rank)); });
}

void EvolutionSequence::Play(int rank, std::function<void()> onClose) {
  ShowPopUp(rank, std::move(onClose));
  PlayAfterShow(rank);
}

void EvolutionSequence::ScrollTo(float place) {
  // The first place's width stands for all: place 2 at a width of 200 puts the parent at x = -400.
  // Only x changes.
  const float width = _periodViews.front()->GetNode().Size().x;
  _parent->SetAnchoredPosition({-place * width, _parent->AnchoredPosition().y});
}

Routine EvolutionSequence::Reveal(int rank) {
  _periodViews.at(rank)->PlayAnim();
  co_await RealSeconds{kRevealSeconds};
  _continueBtn->GetNode().SetActive(true);
}

}  // namespace vesk
