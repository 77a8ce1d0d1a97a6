/*
 * Shows either an item's icon or the slot's empty picture, and passes taps on to OnClick. The
 * badge and the button are optional, and calls that concern them do nothing when they are not set.
 */
#include "game/Scripts/Views/Heroes/EquipmentView.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace vesk {

void EquipmentView::Describe(Fields& f) {
  f("iconEmpty", _iconEmpty);
  f("iconEquipped", _iconEquipped);
  f.Optional("badge", _badge);
  f.Optional("button", _button);
}

void EquipmentView::Woke() {
  if (!_button) return;
  _button->OnClick.Add(this, [this] {
    // Runs a copy, so the action may replace OnClick while it is running.
    if (const auto onClick = OnClick) onClick();
  });
}

void EquipmentView::SetIconEmpty(const Sprite& icon) { _iconEmpty->SetSprite(icon); }

void EquipmentView::SetIconEquipped(const Sprite& icon) {
  _iconEquipped->SetSprite(icon);
  // The two pictures are switched together, so exactly one of them is active.
  _iconEquipped->GetNode().SetActive(static_cast<bool>(icon));
  _iconEmpty->GetNode().SetActive(!icon);
}

void EquipmentView::SetBadge(bool isShown) {
  if (_badge) _badge->SetActive(isShown);
}

void EquipmentView::SetInteractable(bool isInteractable) {
  if (_button) _button->SetInteractable(isInteractable);
}

}  // namespace vesk
