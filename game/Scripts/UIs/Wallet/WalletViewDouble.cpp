/*
 * Listens to the wallet only while enabled and writes the balance of one currency to a label.
 * Enabling also reads the balance afresh, which covers changes made in between.
 */
#include "game/Scripts/UIs/Wallet/WalletViewDouble.h"

#include "engine/ui/Label.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Util/DoubleExtentions.h"

namespace vesk {

void WalletViewDouble::Describe(Fields& f) {
  f("WalletKind", WalletKind);
  f.Optional("modelWallet", _modelWallet);
  f("text", _text);
}

void WalletViewDouble::Enabled() {
  Wallet().OnValueChanged.Add(this, &WalletViewDouble::OnValueChanged);
  ShowBalance();
}

void WalletViewDouble::Disabled() { Wallet().OnValueChanged.Remove(this, &WalletViewDouble::OnValueChanged); }

ModelWalletDouble& WalletViewDouble::Wallet() {
  // Falls back to the shared wallet model if no wallet was assigned, and keeps it for later calls.
  if (!_modelWallet) _modelWallet = GetModel<ModelWalletDouble>();
  return *_modelWallet;
}

void WalletViewDouble::ShowBalance() { ViewUpdate(Wallet().GetCount(WalletKind)); }

void WalletViewDouble::OnValueChanged(CurrencyKindDouble kind, double, double current) {
  // The signal covers all currencies, so other kinds are ignored.
  if (kind == WalletKind) PopValue(current);
}

void WalletViewDouble::ViewUpdate(double value) { _text->SetText(ToBigNumString(value)); }

}  // namespace vesk
