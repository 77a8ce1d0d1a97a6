/// What the login bonus pays on each day of a week, and which week uses which set.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

struct RewardItem {
  void Describe(Fields& f);

  /// "Gem:50".
  std::string ToString() const;

  CurrencyKindDouble Kind = CurrencyKindDouble::Gem;
  int Amount = 0;
};

/// One day's cell. The bonus pays the first item.
struct RewardItemList {
  void Describe(Fields& f);

  /// 0 where no item is of that kind.
  int GetRewardAmount(CurrencyKindDouble kind) const;

  std::vector<RewardItem> ItemList;
};

/// One week: a day each, in order.
class RewardScriptable : public Asset {
 public:
  static constexpr int kDays = 7;

  void Describe(Fields& f) override;

  std::vector<vesk::RewardItemList> RewardItemList;
};

class RewardList : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// The set of week `rewardIndex`, as the remote list of sets chooses it: weeks past its end keep its last entry. An
  /// entry that names no set falls back to the nearest one, so that a bad remote value never stops the bonus.
  const RewardScriptable& GetList(int rewardIndex) const;

  std::vector<Ref<RewardScriptable>> RewardSettingList;
};

}  // namespace vesk
