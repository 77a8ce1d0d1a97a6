/// The clock that every timed feature reads: the device's local time, with no offset and no server behind it.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class DTTM : public SingletonBehaviour<DTTM> {
 public:
  static DateTime Now() { return DateTime::Now(); }

  void Describe(Fields& f) override;

  /// Copies the time into the fields below, which only someone inspecting the scene reads.
  void Sync();

 private:
  void Started() override;

  bool _isAutoSync = true;
  int _year = 0;
  int _month = 0;
  int _day = 0;
  int _hour = 0;
  int _minute = 0;
  int _second = 0;
  std::string _clock;
};

}  // namespace vesk
