/// Asks before the whole rune board is cleared for gems, and says how many rune potions come back.
#pragma once

#include <functional>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Label;

class PopUpRuneReset : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::RuneReset; }

  void SetUp(double price, int refund);

  /// Set by whoever opens it; the next opening replaces it.
  std::function<void()> OnReset;

 private:
  void Started() override;
  void Reset();

  Ref<Button> _resetButton;
  Ref<Label> _priceText;
  Ref<Label> _message;
};

}  // namespace vesk
