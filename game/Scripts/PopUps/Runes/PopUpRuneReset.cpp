/*
 * Shows the price and the refund it is given, and hands the button press to OnReset; the clearing
 * and the payment are the handler's work.
 */
#include "game/Scripts/PopUps/Runes/PopUpRuneReset.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "framework/Util/DoubleExtentions.h"

namespace vesk {

void PopUpRuneReset::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("resetButton", _resetButton);
  f("priceText", _priceText);
  f("message", _message);
}

void PopUpRuneReset::Started() {
  PopUpBase::Started();
  _resetButton->OnClick.Add(this, &PopUpRuneReset::Reset);
}

void PopUpRuneReset::SetUp(double price, int refund) {
  _priceText->SetText(ToBigNumString(price));
  Localizer::Localize(*_message, "rune_reset_message", refund);
}

// The action is copied before the call, so the handler may replace OnReset while it runs.
void PopUpRuneReset::Reset() {
  if (const auto onReset = OnReset) onReset();
}

}  // namespace vesk
