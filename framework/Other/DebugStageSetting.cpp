/*
 * Describes the switches as fields and turns the parts of the debug date into a time and its text.
 * The text is made at loading and by SetDebugTime; writing to a part directly leaves it as it was.
 */
#include "framework/Other/DebugStageSetting.h"

#include "engine/assets/Fields.h"
#include "engine/core/Culture.h"

namespace vesk {

void DebugStageSetting::Describe(Fields& f) {
  f.Optional("debugStageSetting", _debugStageSetting);
  f("isDebug", isDebug);
  f("isStageDebug", isStageDebug);
  f("mode", mode);
  f("DebugStage", DebugStage);
  f("isHideBoss", isHideBoss);
  f("isHideBonus", isHideBonus);
  f("isNonRCOrder", isNonRCOrder);
  f("isNonRC", isNonRC);
  f("isDebugTime", isDebugTime);
  f("year", year);
  f("month", month);
  f("day", day);
  f("hour", hour);
  f("minus", minus);
}

DateTime DebugStageSetting::DebugNowTimeP() const {
  constexpr int kMonthsPerYear = 12;
  // Months count from 0 here, so that they divide evenly: year 2024 and month 14 make 24301, which
  // is February 2025. The days are then added to the 1st, which every month has.
  const int months = year * kMonthsPerYear + month - 1;
  return DateTime(months / kMonthsPerYear, months % kMonthsPerYear + 1, 1)
      .AddDays(day - 1)
      .AddHours(hour)
      .AddMinutes(minus);
}

void DebugStageSetting::SetDebugTime() {
  // Read once, so that the parts belong to the same moment.
  const DateTime now = DebugNowTime();
  year = now.Year();
  month = now.Month();
  day = now.Day();
  hour = now.Hour();
  minus = now.Minute();
  ShowDebugTime();
}

void DebugStageSetting::ShowDebugTime() { dateTimeDebug = DateTimeText(DebugNowTimeP()); }

}  // namespace vesk
