/*
 * Draws a day's cell by switching its chest and check mark and by choosing its label. The chest
 * flag is set first and the day's data second, since the data step corrects the marks of days
 * already past.
 */
#include "game/LoginReward/LoginBonusItem.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Localizer.h"
#include "game/LoginReward/LoginRewards.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"

namespace vesk {

void LoginBonusItem::Describe(Fields& f) {
  f("dayText", _dayText);
  f("animator", _animator);
  f("chestObj", _chestObj);
  f("checkObj", _checkObj);
  f("rewardImage", _rewardImage);
  f("rewardText", _rewardText);
}

// `day` counts from 1 and `index` from 0. With `index` 2, days 1 and 2 get the check mark, day 3
// reads "claim", and days 4 to 7 keep their number.
void LoginBonusItem::SetData(int day, const RewardItemList& rewardItemList, int index) {
  this->day = day;
  Localizer::Localize(*_dayText, "login_day", day);
  if (day < index + 1) {
    _checkObj->SetActive(true);
    _chestObj->SetActive(false);
  } else if (day == index + 1) {
    Localizer::Localize(*_dayText, "claim");
  }
  const RewardItem& first = rewardItemList.ItemList.front();
  _rewardImage->SetSprite(GetData<SharedResources>().GetCurrencyKindDoubleSprite(first.Kind));
  _rewardText->SetText("x" + ToText(first.Amount));
}

void LoginBonusItem::Claim() {
  Localizer::Localize(*_dayText, "login_day", day);
  _animator->SetTrigger("stop");
  _checkObj->SetActive(false);
  // The chest's own state picks the outcome, so it is read before it is changed.
  if (_chestObj->IsActive()) {
    _chestObj->SetActive(false);
  } else {
    _checkObj->SetActive(true);
  }
}

void LoginBonusItem::Move() { _animator->SetTrigger("move"); }

void LoginBonusItem::SetChest(bool v) {
  _chestObj->SetActive(v);
  _checkObj->SetActive(false);
}

}  // namespace vesk
