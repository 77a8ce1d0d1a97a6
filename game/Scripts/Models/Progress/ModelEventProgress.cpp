/*
 * Holds the player's state in one event and clears it on both joining and leaving. Boosts come in
 * two lists: those active now, and those kept for the next event, which `Join` moves into the
 * active list. `Reset` leaves the second list and `EventIndex` alone. Active boosts and claimed
 * rewards must each be free of repeats, or the saved record counts as damage.
 */
#include "game/Scripts/Models/Progress/ModelEventProgress.h"

#include <algorithm>
#include <utility>

#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"

namespace vesk {
namespace {

bool IsOnceEach(const std::vector<int>& list) {
  // Each entry finds itself once, so a higher count means a repeat. An empty list passes.
  return std::ranges::all_of(list, [&list](int entry) { return std::ranges::count(list, entry) == 1; });
}

/// Of any event: an event that a save holds may have begun before the table changed.
int MostMissions() {
  std::size_t most = 0;
  for (const EventInfo& event : GetData<EventListInfo>().EventInfos) most = std::max(most, event.Missions.size());
  return static_cast<int>(most);
}

}  // namespace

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
  // -1 is allowed as well as the indexes from 0.
  f.Check(EventIndex >= -1 && EventIndex < kMostEvents, "no one could have seen so many events");
  f.Check(
      IsOnceEach(IAPBoostIds) &&
          std::ranges::all_of(IAPBoostIds, [](int id) { return GetData<EventBoostIAPInfo>().GetItem(id) != nullptr; }),
      "a boost is one that the table knows, activated once");
  f.Check(IsOnceEach(ClaimedRewardIndexes) &&
              std::ranges::all_of(ClaimedRewardIndexes,
                                  [most = MostMissions()](int index) { return index >= 0 && index < most; }),
          "the events have no such mission, or its reward was claimed twice");
}

void EventProgressData::Join() {
  IsJoined = true;
  // Must come before the kept boosts are added, since it clears the active list.
  Reset();
  // `std::exchange` empties the kept list before the loop starts, so each boost is carried over
  // once. The loop walks the moved-out list, which a listener of `OnIAPBoostAdded` cannot disturb
  // by keeping another boost.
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
  // Event cash is emptied with the rest, so none carries over into the next event.
  EmptyCash(CurrencyKindDouble::EventCash);
}

void EventProgressData::AddIAPBoostID(int id) {
  // A boost that is already active is not added again and raises no signal.
  if (IsActivatedBoost(id)) return;
  IAPBoostIds.push_back(id);
  OnIAPBoostAdded.Raise(id);
}

void EventProgressData::KeepIAPBoostForNext(int id) {
  // Keeping the same boost twice has no further effect.
  if (std::ranges::count(IAPBoostIdsForNext, id) == 0) IAPBoostIdsForNext.push_back(id);
}

bool EventProgressData::IsActivatedBoost(int id) const { return std::ranges::count(IAPBoostIds, id) > 0; }

// The result follows the order of the table, not that of activation. The pointers lead into the
// table's own items, so the caller must not delete them.
std::vector<const EventBoostData*> EventProgressData::GetActivatedBoost() const {
  std::vector<const EventBoostData*> boosts;
  for (const EventBoostData& boost : GetData<EventBoostIAPInfo>().Items) {
    if (IsActivatedBoost(boost.ID)) boosts.push_back(&boost);
  }
  return boosts;
}

}  // namespace vesk
