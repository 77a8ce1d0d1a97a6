/// The player's state in the timed event.
#pragma once

#include <vector>

#include "game/Scripts/Models/Progress/TimedModeProgress.h"

namespace vesk {

struct EventBoostData;

/// A saved place in the rotation, a mission or a boost that no event could give counts as damage.
struct EventProgressData : TimedModeProgress {
  /// An event comes once a week, so this many would take two hundred thousand years.
  static constexpr int kMostEvents = 10'000'000;

  void Describe(Fields& f);

  bool IsEventTime() const { return IsEventOpen(); }
  void SetEventIndex(int index) { EventIndex = index; }

  /// Both also reset. Joining takes the boosts kept for the next event.
  void Join();
  void Leave();
  /// Drops all that was reached in this event, its cash included. The window and `EventIndex` stay.
  void Reset();

  /// The start of the window, until the first battle has begun.
  DateTime GetStartTime() const { return StartTime != DateTime::MinValue() ? StartTime : EventStartAt; }

  void AddIAPBoostID(int id);
  /// For a boost that came while no event ran, as one bought in an event that ended before the store handed it over.
  void KeepIAPBoostForNext(int id);
  bool IsActivatedBoost(int id) const;
  /// In the table's order.
  std::vector<const EventBoostData*> GetActivatedBoost() const;

  bool IsComplete = false;  ///< The story is finished and its medal given.
  int EventIndex = -1;      ///< The place in the rotation of events.
  std::vector<int> ClaimedRewardIndexes;
  std::vector<int> IAPBoostIds;
  DateTime StartTime;
  /// Boosts for the next event that is joined.
  std::vector<int> IAPBoostIdsForNext;
  Signal<int> OnIAPBoostAdded;
};

class ModelEventProgress : public SaveModel<EventProgressData> {
 public:
  ModelEventProgress() : SaveModel("EventProgress") {}
};

}  // namespace vesk
