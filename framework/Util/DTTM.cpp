/*
 * Keeps a copy of the local time in plain fields, taken at the start if `_isAutoSync` is set and
 * otherwise on each `Sync`.
 */
#include "framework/Util/DTTM.h"

#include "engine/assets/Fields.h"
#include "engine/core/Culture.h"

namespace vesk {

void DTTM::Describe(Fields& f) { f("isAutoSync", _isAutoSync); }

void DTTM::Started() {
  GetNode().KeepAcrossScenes();
  if (_isAutoSync) Sync();
}

void DTTM::Sync() {
  // Read once, so that the fields can't straddle a change of minute or day.
  const DateTime now = Now();
  _year = now.Year();
  _month = now.Month();
  _day = now.Day();
  _hour = now.Hour();
  _minute = now.Minute();
  _second = now.Second();
  _clock = DateTimeText(now);
}

}  // namespace vesk
