/*
 * Shows the icon and count of `ItemKind`, and while listening copies the wallet's changes of that
 * kind to the label. Listening starts from `SetAuto` or on being enabled with `_autoChange` set,
 * and stops on being disabled, so a hidden view is brought up to date when it is shown again.
 */
#include "framework/UI/CurrencyItemView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Models/Wallet/ItemConfig.h"
#include "framework/Architecture/Models/Wallet/ModelWallet.h"

namespace vesk {

void CurrencyItemView::Describe(Fields& f) {
  f("itemIcon", _itemIcon);
  f("itemCount", _itemCount);
  f.Required("ItemKind", ItemKind);
  f("autoChange", _autoChange);
}

void CurrencyItemView::SetIcon(CurrencyKind kind) {
  // A listening view follows the new kind from here on, though the old count stands until that
  // kind next changes.
  ItemKind = kind;
  const Sprite icon = GetModel<ModelCurrencyItemConfig>().GetIcon(kind);
  _itemIcon->SetSprite(icon);
  // An image with no sprite would show as a plain square.
  _itemIcon->SetEnabled(static_cast<bool>(icon));
}

void CurrencyItemView::SetCount(int count) { _itemCount->SetText(ToText(count)); }

void CurrencyItemView::SetAuto(bool autoChange) {
  _autoChange = autoChange;
  if (autoChange) {
    Listen();
  } else {
    StopListening();
  }
}

void CurrencyItemView::Enabled() {
  if (_autoChange) Listen();
}

void CurrencyItemView::Listen() {
  // It may be listening already, and a second handler would outlast the next stop.
  StopListening();
  if (!_owned) _owned = GetModel<ModelWallet>();
  _owned->OnValueChanged.Add(this, &CurrencyItemView::OnValueChanged);
  // The signal tells of changes alone, so the present count has to be fetched once.
  SetCount(_owned->GetCount(ItemKind));
}

void CurrencyItemView::StopListening() {
  // `_owned` is empty until the first `Listen`, as when a view that never followed the wallet is
  // disabled.
  if (_owned) _owned->OnValueChanged.Remove(this, &CurrencyItemView::OnValueChanged);
}

void CurrencyItemView::OnValueChanged(CurrencyKind kind, int /*previous*/, int current) {
  if (kind == ItemKind) SetCount(current);
}

}  // namespace vesk
