/*
 * Holds the reward tables and picks the set that a given week pays. The bounds are enforced as the
 * assets are described: a positive amount, at least one item a day, seven days a week and at least
 * one week. Code that reads the tables relies on this and takes first items and day cells without
 * testing again. The choice of set comes from remote config, so it is bounded at each lookup as
 * well.
 */
#include "game/LoginReward/LoginRewards.h"

#include <algorithm>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/RemoteConfig/GameConstant.h"

namespace vesk {

void RewardItem::Describe(Fields& f) {
  f.Required("Kind", Kind);
  f.Required("Amount", Amount);
  // The cell's icons fly one by one and the claim ends with the last: with none it would never end.
  f.Check(Amount >= 1, "a reward pays at least 1");
}

std::string RewardItem::ToString() const {
  const EnumNames names = NamesOf(Kind);
  const auto name = std::ranges::find(names, static_cast<std::int64_t>(Kind), &EnumName::number);
  return Format("{0}:{1}", name == names.end() ? std::string_view("?") : name->name, Amount);
}

void RewardItemList::Describe(Fields& f) {
  f("ItemList", ItemList);
  f.Check(!ItemList.empty(), "a day pays something");
}

// Takes the first item of the kind; a second entry of the same kind is not added to it.
int RewardItemList::GetRewardAmount(CurrencyKindDouble kind) const {
  const auto item = std::ranges::find(ItemList, kind, &RewardItem::Kind);
  return item == ItemList.end() ? 0 : item->Amount;
}

void RewardScriptable::Describe(Fields& f) {
  f("RewardItemList", RewardItemList);
  f.Check(RewardItemList.size() == kDays, "a week has seven days");
}

void RewardList::Describe(Fields& f) {
  f("RewardSettingList", RewardSettingList);
  f.Check(!RewardSettingList.empty(), "there is at least one week");
}

void RewardList::Check(ContentCheck& check) {
  const std::vector<int>& weeks = GameConstant::Get().LoginBonusRewardList;
  check.Require(!weeks.empty(), GetSource(), "LoginBonusRewardList names no week");
  for (const int set : weeks) {
    check.Require(set >= 0 && set < static_cast<int>(RewardSettingList.size()), GetSource(),
                  "LoginBonusRewardList names the set " + std::to_string(set) + ", which is not here");
  }
}

const RewardScriptable& RewardList::GetList(int rewardIndex) const {
  const std::vector<int>& weeks = GameConstant::Get().LoginBonusRewardList;
  const int sets = static_cast<int>(RewardSettingList.size());
  if (weeks.empty()) return *RewardSettingList.front();
  // With four weeks listed, index 6 becomes 3, the last entry. An empty list has returned above,
  // because the upper bound here would be -1, below the lower one.
  const int week = std::clamp(rewardIndex, 0, static_cast<int>(weeks.size()) - 1);
  const int set = weeks[week];
  if (set < 0 || set >= sets) {
    LogWarning("The login bonus's week " + std::to_string(week) + " names the reward set " + std::to_string(set) +
               ", which is not there");
    // With three sets, an entry of 7 gives set 2 and an entry of -1 gives set 0.
    return *RewardSettingList[std::clamp(set, 0, sets - 1)];
  }
  return *RewardSettingList[set];
}

}  // namespace vesk
