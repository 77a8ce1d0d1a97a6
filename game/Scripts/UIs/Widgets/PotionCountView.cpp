/*
 * Listens to the wallet while enabled and rewrites the label on each potion change. The first text
 * is written by hand, because the signal reports only later changes.
 */
#include "game/Scripts/UIs/Widgets/PotionCountView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"

namespace vesk {

void PotionCountView::Describe(Fields& f) { f("potionCountText", _potionCountText); }

void PotionCountView::Enabled() {
  _wallet = &GetModel<ModelWalletDouble>();
  _wallet->OnValueChanged.Add(this, &PotionCountView::OnValueChanged);
  _potionCountText->SetText(ToText(_wallet->GetCount(CurrencyKindDouble::Potion)));
}

void PotionCountView::Disabled() {
  // The wallet is looked up in Enabled, so it is still null if that has not run.
  if (_wallet) _wallet->OnValueChanged.Remove(this, &PotionCountView::OnValueChanged);
}

void PotionCountView::OnValueChanged(CurrencyKindDouble kind, double /*previous*/, double current) {
  if (kind == CurrencyKindDouble::Potion) _potionCountText->SetText(ToText(current));
}

}  // namespace vesk
