#include "game/Scripts/Models/Progress/ModelEventProgress.h"

#include <algorithm>
#include <utility>

#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"

namespace vesk {

void EventProgressData::Describe(Fields& f) {
  TimedModeProgress::Describe(f);
  f("IsComplete", IsComplete);
  f("EventIndex", EventIndex);
  f("ClaimedRewardIndexes", ClaimedRewardIndexes);
  f("IAPBoostIds", IAPBoostIds);
  f("StartTime", StartTime);
  f("IAPBoostIdsForNext", IAPBoostIdsForNext);
  f.Check(std::ranges::all_of(IAPBoostIdsForNext,
                              [](int id) { return GetData<EventBoostIAPInfo>().GetItem(id) != nullptr; }),
          "a boost kept for the next event is one that the table knows");
}

void EventProgressData::Join() {
  IsJoined = true;
  Reset();
  for (const int id : std::exchange(IAPBoostIdsForNext, {})) AddIAPBoostID(id);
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

void EventProgressData::KeepIAPBoostForNext(int id) {
  if (std::ranges::count(IAPBoostIdsForNext, id) == 0) IAPBoostIdsForNext.push_back(id);
}

bool EventProgressData::IsActivatedBoost(int id) const { return std::ranges::count(IAPBoostIds, id) > 0; }

std::vector<const EventBoostData*> EventProgressData::GetActivatedBoost() const {
  std::vector<const EventBoostData*> boosts;
  for (const EventBoostData& boost : GetData<EventBoostIAPInfo>().Items) {
    if (IsActivatedBoost(boost.ID)) boosts.push_back(&boost);
  }
  return boosts;
}

}  // namespace vesk
