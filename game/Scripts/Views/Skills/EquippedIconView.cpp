/*
 * Draws a skill slot from two facts: whether it is open and whether it has an icon. `SetUP` sets
 * the whole look each time, and the single click listener from `Woke` runs the callback that was
 * last given.
 */
#include "game/Scripts/Views/Skills/EquippedIconView.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace vesk {

void EquippedIconView::Describe(Fields& f) {
  f("button", _button);
  f("icon", _icon);
  f("unlockedGroup", _unlockedGroup);
  f("lockedGroup", _lockedGroup);
  f("lockMessage", _lockMessage);
  f.Optional("emptyMark", _emptyMark);
}

void EquippedIconView::Woke() {
  _button->OnClick.Add(this, [this] {
    // Runs a copy, because the callback may call `SetUP` and so replace the one that is running.
    if (const auto onClick = _onClick) onClick();
  });
}

void EquippedIconView::SetUP(const Sprite* icon, bool isUnlock, const std::string& lockMessage,
                             std::function<void()> onClick) {
  _icon->GetNode().SetActive(icon != nullptr);
  if (icon) _icon->SetSprite(*icon);
  _unlockedGroup->SetActive(isUnlock);
  _lockedGroup->SetActive(!isUnlock);
  // A locked slot without an icon gets no empty mark, only its lock.
  if (_emptyMark) _emptyMark->SetActive(isUnlock && icon == nullptr);
  _lockMessage->SetText(lockMessage);
  _onClick = std::move(onClick);
}

}  // namespace vesk
