/// A count that holds for one calendar day. Nothing resets it at midnight: its users call `CheckDay` first.
#pragma once

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/DateTime.h"

namespace vesk {

template <class Count>
struct DailyCount {
  /// The seconds of a day. Nothing that is counted here, an ad or a purchase, takes less than one.
  static constexpr int kMostADay = 86'400;

  void Describe(Fields& f) {
    f("LastSetAt", LastSetAt);
    f("ReceivedCount", ReceivedCount);
    f.Check(IsADaysCount(ReceivedCount), "no day holds so many");
  }

  bool IsFirst() const { return LastSetAt == DateTime::MinValue(); }

  void Reset(DateTime setAt) {
    LastSetAt = setAt;
    ReceivedCount = {};
  }

  /// Resets if `now` is on another day than the count.
  void CheckDay(DateTime now) {
    if (LastSetAt.Date() != now.Date()) Reset(now);
  }

  DateTime LastSetAt;
  Count ReceivedCount{};

 private:
  static bool IsADaysCount(int count) { return count >= 0 && count <= kMostADay; }
  template <class Key>
  static bool IsADaysCount(const OrderedMap<Key, int>& counts) {
    return std::ranges::all_of(counts, [](const auto& entry) { return IsADaysCount(entry.second); });
  }
};

}  // namespace vesk
