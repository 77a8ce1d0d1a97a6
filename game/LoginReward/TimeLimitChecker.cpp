#include "game/LoginReward/TimeLimitChecker.h"

#include <algorithm>

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/Other/DebugStageSetting.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/LoginReward/PopUpLoginBonus.h"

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
  Ref<PopUpLoginBonus> popUp = PopUpManager::Instance()->Get<PopUpLoginBonus>(PopUpKey::LOGUIN_BONUS);
  if (!popUp) return;
  isCheckWait = true;
  popUp->SetDay(TakenDays());
  popUp->Open([self = Ref(this), popUp] {
    // The claim has recorded the day with the reward; a pop-up closed without one still takes it.
    if (popUp && !popUp->HasRecordedDay()) TakeDay(DebugStageSetting::DebugNowTime());
    if (self) self->isCheckWait = false;
  });
}

}  // namespace vesk
