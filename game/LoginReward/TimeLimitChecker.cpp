#include "game/LoginReward/TimeLimitChecker.h"

#include <algorithm>
#include <memory>

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/Other/DebugStageSetting.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"

namespace vesk {

int TimeLimitChecker::TakenDays() { return CloudData::Instance().Load(loginBonusCountKey, 0, &IsTakenDays); }

void TimeLimitChecker::TakeDay(DateTime closed) {
  CloudData& data = CloudData::Instance();
  data.Save(lastLoginOpenTimeKey, closed);
  data.Save(loginBonusCountKey, std::min(TakenDays() + 1, kMostDays));
}

Routine TimeLimitChecker::CheckIE(Callback callBack) {
  isCheckWait = false;
  CloudData& data = CloudData::Instance();
  const DateTime now = DebugStageSetting::DebugNowTime();
  // Only whether the mark is there matters, but a mark that is no time is damage like any other.
  data.Load(lastOpenTimeKey, DateTime::MinValue());
  if (!data.KeyExists(lastOpenTimeKey)) {
    // A day back, so that the first bonus is due on the install day once enough battles have been fought.
    data.Save(lastLoginOpenTimeKey, now.AddDays(-1));
    data.Save(lastOpenTimeKey, now.Date().AddSeconds(-1));
    if (callBack) callBack();
    co_return;
  }
  if (!GameConstant::Get().EnableLoginBonus) {
    if (callBack) callBack();
    co_return;
  }
  CheckLoginBonus();
  while (isCheckWait) co_await NextFrame{};
  if (callBack) callBack();
}

void TimeLimitChecker::CheckLoginBonus() {
  if (ModelUserProperty::GetBattleCount() < GameConstant::Get().LoginBonusBattleCount) return;
  CloudData& data = CloudData::Instance();
  const DateTime lastClosed = data.Load(lastLoginOpenTimeKey, DateTime::MinValue());
  // At most one bonus a calendar day, and none while the clock stands before the last one.
  if (DebugStageSetting::DebugNowTime().Date() <= lastClosed.Date()) {
    isCheckWait = false;
    return;
  }
  PopUpManager& popUps = *PopUpManager::Instance();
  if (!popUps.Get<PopUpBase>(PopUpKey::LOGUIN_BONUS)) return;
  isCheckWait = true;
  // The claim applies the pop-up, having recorded the day with the reward; a pop-up closed without one still takes it.
  const auto claimed = std::make_shared<bool>(false);
  popUps.Open(
      PopUpKey::LOGUIN_BONUS,
      [self = Ref(this), claimed] {
        if (!*claimed) TakeDay(DebugStageSetting::DebugNowTime());
        if (self) self->isCheckWait = false;
      },
      [claimed] { *claimed = true; });
}

}  // namespace vesk
