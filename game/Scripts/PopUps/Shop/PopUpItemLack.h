/// The two pop-ups that lead to the shop's footer tab: one after a battle, and one when a spend of gems was refused.
#pragma once

#include <functional>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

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
