/// Offers to raise the fallen castle for gems. It applies once they are paid; closing it is giving up.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Label;

class PopUpContinue : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::CONTINUE; }
  void Open(Callback onClose = {}, Callback onApply = {}) override;

 private:
  void Started() override;
  void Spend();

  Ref<Button> _spendBtn;
  Ref<Label> _needAmount;
  Ref<Label> _description;
};

/// Opens over the offer when the player is short of gems.
class PopUpGemShopForContinue : public PopUpBase {
 public:
  std::string_view Key() const override { return PopUpKey::GEM_SHOP_FOR_CONTINUE; }
};

}  // namespace vesk
