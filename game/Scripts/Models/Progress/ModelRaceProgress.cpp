/*
 * Runs a player's stay in a race on top of the window, story and deck of `TimedModeProgress`.
 * `Join` and `Leave` are counterparts that wipe the same state, and differ in the flag and in the
 * rivals they leave behind.
 */
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"

#include <utility>

#include "framework/Util/DTTM.h"

namespace vesk {

void RaceProgressData::Describe(Fields& f) {
  // `Describe` is not virtual and hides the base's, so the shared fields have to be asked for
  // here.
  TimedModeProgress::Describe(f);
  f("MemberNameList", MemberNameList);
  f("OnlineMemberIndexList", OnlineMemberIndexList);
  f("LastOnlineStateUpdatedAt", LastOnlineStateUpdatedAt);
}

bool RaceProgressData::IsEventTime() const {
  const DateTime now = DTTM::Now();
  return EventStartAt < now && now < EventEndAt;
}

// At the exact moment of the start, both this and `IsEventTime` are false.
bool RaceProgressData::IsOutTime() const { return EventStartAt > DTTM::Now(); }

// A race starts from no coins, as an event does, whatever reached the race's wallet while no race was joined.
void RaceProgressData::Join(std::vector<std::string> memberNameList, std::vector<int> onlineMemberIndexList) {
  // Set before the reset, so that a listener to the deck's `OnRankUp` already sees the joined
  // state.
  IsJoined = true;
  ResetStoryAndDeck();
  MemberNameList = std::move(memberNameList);
  UpdateOnlineStates(std::move(onlineMemberIndexList), DTTM::Now());
  EmptyCash(CurrencyKindDouble::RaceCash);
}

void RaceProgressData::Leave() {
  IsJoined = false;
  ResetStoryAndDeck();
  MemberNameList.clear();
  UpdateOnlineStates({}, DateTime::MinValue());
  EmptyCash(CurrencyKindDouble::RaceCash);
}

void RaceProgressData::UpdateOnlineStates(std::vector<int> onlineMemberIndexList, DateTime at) {
  OnlineMemberIndexList = std::move(onlineMemberIndexList);
  LastOnlineStateUpdatedAt = at;
}

}  // namespace vesk
