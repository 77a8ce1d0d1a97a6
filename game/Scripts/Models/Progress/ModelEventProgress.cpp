#include "game/Scripts/Models/Progress/ModelEventProgress.h"

#include <algorithm>

namespace vesk {

void EventProgressData::Describe(Fields& f) {
  TimedModeProgress::Describe(f);
  f("IsComplete", IsComplete);
  f("EventIndex", EventIndex);
  f("ClaimedRewardIndexes", ClaimedRewardIndexes);
  f("IAPBoostIds", IAPBoostIds);
  f("StartTime", StartTime);
}

void EventProgressData::Join() {
  IsJoined = true;
  Reset();
}

void EventProgressData::Leave() {
  IsJoined = false;
  Reset();
}

void EventProgressData::Reset() {
  IsComplete = false;
  StartTime = DateTime::MinValue();
  ResetStoryAndDeck();
  ClaimedRewardIndexes.clear();
  IAPBoostIds.clear();
  EmptyCash(CurrencyKindDouble::EventCash);
}

void EventProgressData::AddIAPBoostID(int id) {
  if (IsActivatedBoost(id)) return;
  IAPBoostIds.push_back(id);
  OnIAPBoostAdded.Raise(id);
}

bool EventProgressData::IsActivatedBoost(int id) const { return std::ranges::count(IAPBoostIds, id) > 0; }

}  // namespace vesk
