/*
 * Switches the purchase views on or off together, by asking `IsActive` when it is enabled and
 * again whenever the pack record changes. It listens only between `Enabled` and `Disabled`.
 */
#include "game/Scripts/Views/RankUp/StoryPackPresenter.h"

#include "game/AdSkipTicket/EnableAdskipTicket.h"
#include "game/Scripts/Models/Progress/ModelStoryPackProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {
namespace {

StoryPackProgressData& Record() { return GetModel<ModelStoryPackProgress>().Data; }

}  // namespace

bool StoryPackPresenter::IsActive() {
  const ModeWQ mode = PlayModeManager::GetPlayMode();
  if (mode != ModeWQ::Classic && mode != ModeWQ::Race) return false;
  // The packs hold tickets, so they open together.
  return EnableAdskipTicket::IsActive() && !Record().HasDelivered(PlayModeManager::GetLevelOfStageData().Timeline);
}

void StoryPackPresenter::Describe(Fields& f) { f("purchaseViews", _purchaseViews); }

void StoryPackPresenter::Enabled() {
  Record().OnValueChange.Add(this, &StoryPackPresenter::Refresh);
  // Changes made while it was disabled went unheard, so the views are brought up to date at once.
  Refresh();
}

void StoryPackPresenter::Disabled() {
  // With the models gone, there is no record left to unsubscribe from.
  if (Models::Instance()) Record().OnValueChange.Remove(this, &StoryPackPresenter::Refresh);
}

void StoryPackPresenter::Refresh() {
  const bool isOnOffer = IsActive();
  for (const auto& view : _purchaseViews) view->SetActive(isOnOffer);
}

}  // namespace vesk
