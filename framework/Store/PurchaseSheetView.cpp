/*
 * Puts itself forward as the platform's purchase sheet on waking and turns its two buttons into a
 * yes or no for whoever called `Present`. The callback waits in `_answered` until a button, or a
 * newer question, takes it out and calls it, so it is not answered twice.
 */
#include "framework/Store/PurchaseSheetView.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace vesk {

void PurchaseSheetView::Describe(Fields& f) {
  f("sheet", _sheet);
  f("title", _title);
  f("price", _price);
  f("confirmButton", _confirmButton);
  f("cancelButton", _cancelButton);
}

void PurchaseSheetView::Woke() {
  if (!CheckInstance()) return;
  GetNode().KeepAcrossScenes();
  _confirmButton->OnClick.Add(this, [this] { Answer(true); });
  _cancelButton->OnClick.Add(this, [this] { Answer(false); });
  Platform().purchases->SetSheet(this);
}

void PurchaseSheetView::Destroyed() {
  // An object that is not the registered instance leaves the registration alone when it goes.
  if (Instance() == this) Platform().purchases->SetSheet(nullptr);
}

void PurchaseSheetView::Present(const platform::Product& product, std::function<void(bool)> answered) {
  // A store asks about one purchase at a time; one that is still open is turned down rather than lost.
  if (_answered) std::exchange(_answered, nullptr)(false);
  _answered = std::move(answered);
  _title->SetText(product.title);
  _price->SetText(product.price);
  _sheet->SetActive(true);
}

void PurchaseSheetView::Answer(bool confirmed) {
  // Hidden before the callback runs, so that a callback which presents another product leaves the
  // sheet showing.
  _sheet->SetActive(false);
  if (_answered) std::exchange(_answered, nullptr)(confirmed);
}

}  // namespace vesk
