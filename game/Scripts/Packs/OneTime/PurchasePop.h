/// After a battle, leads a player who owns a card but is short of gems toward the shop, at most once a day: the first
/// time with the one-time pack, afterwards with the way to the shop.
#pragma once

#include <functional>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class PurchasePop {
 public:
  static constexpr char kShownKey[] = "OPEN_ONE_TIME_POP";
  static constexpr char kNextViewTimeKey[] = "NEXT_PURCHASE_VIEW_TIME";

  /// True when it opened a pop-up. `afterOffer` runs when the one-time pack's pop-up that it opened closes.
  static bool Check(std::function<void()> afterOffer = {});
};

/// Leads to the shop.
class PopUpOpenShop : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::OPEN_SHOP; }

 private:
  void Woke() override;

  Ref<Button> _button;
};

/// A spend of gems was refused: leads to the shop, after what the spend's caller wants done first.
class PopUpItemLack : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::ITEM_LACK; }

  /// Run once, when the player takes the way to the shop.
  std::function<void()> onMove;

 private:
  void Woke() override;
  void GoToShop();

  Ref<Button> _goButton;
};

}  // namespace vesk
