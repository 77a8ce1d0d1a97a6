/*
 * Links one button to a price label and a replaceable callback. The click listener is added once
 * in `Woke` and looks up the callback at each tap, so `SetUP` can be called again and again
 * without piling up listeners.
 */
#include "game/Scripts/Views/RankUp/SpendBtn.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Util/DoubleExtentions.h"

namespace vesk {

void SpendBtn::Describe(Fields& f) {
  f("cost", _cost);
  f("button", _button);
}

void SpendBtn::Woke() { _button->OnClick.Add(this, &SpendBtn::RunCallback); }

void SpendBtn::SetUP(double upgradeCost, bool isUpgradable, std::function<void()> callback) {
  SetUpgradeCost(upgradeCost, isUpgradable);
  _callback = std::move(callback);
}

void SpendBtn::SetUpgradeCost(double upgradeCost, bool isUpgradable) {
  _cost->SetText(ToBigNumString(upgradeCost));
  SetUpgradable(isUpgradable);
}

void SpendBtn::SetUpgradable(bool isUpgradable) { _button->SetInteractable(isUpgradable); }

void SpendBtn::RunCallback() {
  // A copy, because the callback may set this button up afresh.
  if (const auto callback = _callback) callback();
}

}  // namespace vesk
