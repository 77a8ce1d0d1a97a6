/*
 * Stores a time window with a story and a deck of its own, and measures the window against
 * `DTTM::Now` at each question. No state is switched when the window opens or closes: the answers
 * simply change with the clock.
 */
#include "game/Scripts/Models/Progress/TimedModeProgress.h"

#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Util/DTTM.h"

namespace vesk {

void TimedModeProgress::Describe(Fields& f) {
  f("EventActivatedAt", EventActivatedAt);
  f("IsJoined", IsJoined);
  f("EventStartAt", EventStartAt);
  f("EventEndAt", EventEndAt);
  f("Progress", Progress);
  f("PlayerUpgradeProgress", PlayerUpgradeProgress);
}

void TimedModeProgress::ActivateEvent() { EventActivatedAt = DTTM::Now(); }

void TimedModeProgress::SetLatestEvent(DateTime start, DateTime end) {
  EventStartAt = start;
  EventEndAt = end;
}

bool TimedModeProgress::IsEventOpen() const {
  const DateTime now = DTTM::Now();
  return EventStartAt <= now && now <= EventEndAt;
}

// Strictly after the end, so at the end moment itself the window is open and not finished.
bool TimedModeProgress::IsFinished() const { return EventEndAt < DTTM::Now(); }

TimeSpan TimedModeProgress::LeftTimeToStartEvent() const { return EventStartAt - DTTM::Now(); }

TimeSpan TimedModeProgress::LeftTimeToEndEvent() const { return EventEndAt - DTTM::Now(); }

void TimedModeProgress::ResetStoryAndDeck() {
  Progress.ResetData();
  // This raises the deck's `OnRankUp`, while the story above resets without a signal.
  PlayerUpgradeProgress.Reset();
}

void TimedModeProgress::EmptyCash(CurrencyKindDouble kind) { GetModel<ModelWalletDouble>().SetCount(kind, 0); }

}  // namespace vesk
