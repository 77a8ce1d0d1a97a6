/// After a battle, leads a player who owns a card but is short of gems toward the shop, at most once a day: the first
/// time with the one-time pack, afterwards with the way to the shop.
#pragma once

#include <functional>

namespace vesk {

class PurchasePop {
 public:
  static constexpr char kShownKey[] = "OPEN_ONE_TIME_POP";
  static constexpr char kNextViewTimeKey[] = "NEXT_PURCHASE_VIEW_TIME";

  /// True when it opened a pop-up. `afterOffer` runs when the one-time pack's pop-up that it opened closes.
  static bool Check(std::function<void()> afterOffer = {});
};

}  // namespace vesk
