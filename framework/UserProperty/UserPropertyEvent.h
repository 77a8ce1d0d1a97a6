/// What `UserProperty` announces when one of its counters has changed.
#pragma once

#include <string>

#include "framework/Events/EventParams.h"

namespace vesk {

namespace UserPropertyEventKind {

inline constexpr char START[] = "START_COUNT";
inline constexpr char GAME_OVER[] = "OVER_COUNT";
inline constexpr char COMPLETE[] = "COMPLETE_COUNT";
inline constexpr char RETRY[] = "RETRY_COUNT";
inline constexpr char REVIVE[] = "REVIVE_COUNT";
inline constexpr char INTERSTITIAL[] = "INTER_COUNT";
inline constexpr char REWARD[] = "REWARD_COUNT";
inline constexpr char USED_ITEM[] = "USED_ITEM_COUNT";
inline constexpr char USED_CURRENCY_IN_GAME[] = "USED_CURRENCY_IN_GAME_COUNT";
inline constexpr char SESSION_START[] = "SESSION_START";
inline constexpr char DAY_START[] = "DAY_START";

}  // namespace UserPropertyEventKind

struct UserPropertyEvent {
  std::string Name;
  std::string SegmentID;
  int LevelMax = 0;
  /// The counter after the change: of all time, of this session and of this day.
  int Total = 0;
  int CurrentSession = 0;
  int CurrentDay = 0;
  int SessionNumber = 0;
  int DayNumber = 0;
  std::string CurrentScreen = "Default";
  EventParams SpecificKeyValues;
};

}  // namespace vesk
