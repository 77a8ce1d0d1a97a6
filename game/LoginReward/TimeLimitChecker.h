/// Decides once a calendar day whether the login bonus is due, and opens it.
#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace vesk {

class TimeLimitChecker : public Component {
 public:
  using Callback = std::function<void()>;

  static constexpr char lastLoginOpenTimeKey[] = "LAST_LOGIN_OPEN_TIME";
  static constexpr char lastOpenTimeKey[] = "LAST_OPEN_TIME";
  static constexpr char loginBonusCountKey[] = "LOGIN_BONUS_COUNT";

  /// One bonus a calendar day would take some 27,000 years to reach this; a clock moved on a day at each launch, weeks
  /// of launching. A saved count beyond it, or below 0, is damage, and the claims stop at it.
  static constexpr int kMostDays = 10'000'000;
  static bool IsTakenDays(int count) { return count >= 0 && count <= kMostDays; }

  /// The bonus days taken so far.
  static int TakenDays();
  /// Records one more day taken, closed at `closed`.
  static void TakeDay(DateTime closed);

  void Check(Callback callBack) { Run(CheckIE(std::move(callBack))); }
  /// Calls back once the check is over, and the pop-up too if it opened.
  Routine CheckIE(Callback callBack);
  void CheckLoginBonus();

 private:
  bool isCheckWait = false;
};

}  // namespace vesk
