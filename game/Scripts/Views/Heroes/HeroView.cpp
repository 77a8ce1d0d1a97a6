/*
 * Shows a hero's portrait or the empty picture, remembers which hero it is, and passes taps on to
 * OnClick. The badge, button, mask and tutorial node are optional, and each is checked before use,
 * so layouts without them can share this code.
 */
#include "game/Scripts/Views/Heroes/HeroView.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/Scripts/MasterDatas/Heroes/HeroListInfo.h"

namespace vesk {

void HeroView::Describe(Fields& f) {
  f("heroIcon", _heroIcon);
  f("iconEmpty", _iconEmpty);
  f.Optional("badge", _badge);
  f.Optional("button", _button);
  f.Optional("maskImage", _maskImage);
  f.Optional("tutorial", _tutorial);
}

void HeroView::Woke() {
  if (!_button) return;
  _button->OnClick.Add(this, [this] {
    // A copy, because the action may set this view up afresh.
    if (const auto onClick = OnClick) onClick();
  });
}

void HeroView::SetIconEquipped(const Sprite& icon) {
  _heroIcon->SetSprite(icon);
  // Just one of the two pictures is active at a time, depending on whether the sprite is empty.
  _heroIcon->GetNode().SetActive(static_cast<bool>(icon));
  _iconEmpty->GetNode().SetActive(!icon);
}

void HeroView::SetIconEmpty(const Sprite& icon) { _iconEmpty->SetSprite(icon); }

void HeroView::SetHero(const IHeroInfo& hero) {
  // Keeps the ID in step with the portrait; SetIconEquipped on its own leaves the old ID.
  HeroID = hero.ID();
  SetIconEquipped(hero.Icon());
}

void HeroView::SetBadge(bool isShown) {
  if (_badge) _badge->SetActive(isShown);
}

void HeroView::SetMask(bool isShown) {
  if (_maskImage) _maskImage->SetActive(isShown);
}

// A view without a mask reports false, even after SetMask(true).
bool HeroView::GetMask() const { return _maskImage && _maskImage->IsActive(); }

void HeroView::SetInteractable(bool isInteractable) {
  if (_button) _button->SetInteractable(isInteractable);
}

void HeroView::SetTutorialView(bool isShown) {
  if (_tutorial) _tutorial->SetActive(isShown);
}

}  // namespace vesk
