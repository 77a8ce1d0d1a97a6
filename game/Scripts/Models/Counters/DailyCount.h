/// A count that holds for one calendar day. Nothing resets it at midnight: its users call `CheckDay` first.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/DateTime.h"

namespace vesk {

template <class Count>
struct DailyCount {
  void Describe(Fields& f) {
    f("LastSetAt", LastSetAt);
    f("ReceivedCount", ReceivedCount);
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
};

}  // namespace vesk
