/*
 * Wraps a HeroView as a list tile, adding the fade, the equipped sign and the dot. SetUP paints
 * the tile and stores its action, while UpdateView repaints it and keeps the action.
 */
#include "game/Scripts/Views/Heroes/HeroTileView.h"

#include "engine/assets/Fields.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "game/Scripts/Models/Collection/OwnedHero.h"
#include "game/Scripts/Views/Heroes/HeroView.h"

namespace vesk {
namespace {

constexpr float kEquippedAlpha = 0.5F;

}  // namespace

void HeroTileView::Describe(Fields& f) {
  f("canvasGroup", _canvasGroup);
  f("heroView", _heroView);
  f("equippedSign", _equippedSign);
  f.Optional("batch", _batch);
}

void HeroTileView::Woke() {
  // Reads the tile's own OnClick at each tap, so a later SetUP needs no new wiring.
  _heroView->OnClick = [this] {
    if (const auto onClick = OnClick) onClick();
  };
}

void HeroTileView::SetUP(const OwnedHero& data, bool isEquipped, std::function<void()> onClick) {
  UpdateView(data, isEquipped);
  OnClick = std::move(onClick);
  // A tile without an action cannot be tapped.
  _heroView->SetInteractable(static_cast<bool>(OnClick));
}

void HeroTileView::UpdateView(const OwnedHero& data, bool isEquipped) {
  _heroView->SetHero(data.Info());
  _canvasGroup->SetAlpha(isEquipped ? kEquippedAlpha : 1);
  _equippedSign->SetActive(isEquipped);
}

void HeroTileView::SetAsEmpty(const Sprite& icon) {
  _heroView->SetIconEmpty(icon);
  _heroView->SetIconEquipped({});
  // Clearing the icon leaves the ID alone, so it is reset here, or the tile would keep the last
  // hero's ID.
  _heroView->HeroID = -1;
  _equippedSign->SetActive(false);
}

void HeroTileView::SetMask(bool isGoingMission) { _heroView->SetMask(isGoingMission); }

void HeroTileView::SetBatch(bool isReaded) {
  // The flag is turned round: a hero already read hides the dot.
  if (_batch) _batch->SetActive(!isReaded);
}

}  // namespace vesk
