/*
 * Fills a tile from an owned piece of equipment, or clears it for an empty slot. The icon, badge
 * and taps go through the inner EquipmentView, while the level, copies, fade and rarity colour are
 * set here. SetUP is UpdateView plus a click action, so UpdateView alone refreshes a tile and
 * keeps its action. One tile can go back and forth between filled and empty, so each path resets
 * what the other changed.
 */
#include "game/Scripts/Views/Heroes/HeroEquipmentTileView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Heroes/RarityListInfo.h"
#include "game/Scripts/Models/Collection/OwnedHero.h"
#include "game/Scripts/Views/Heroes/EquipmentView.h"

namespace vesk {
namespace {

constexpr float kEquippedAlpha = 0.5F;

}  // namespace

void HeroEquipmentTileView::Describe(Fields& f) {
  f("canvasGroup", _canvasGroup);
  f("equipmentView", _equipmentView);
  f("equippedSign", _equippedSign);
  f("level", _level);
  f("progressBarGroup", _progressBarGroup);
  f("progressBar", _progressBar);
  f("progressCount", _progressCount);
  f("upgradableSign", _upgradableSign);
  f("progressNegativeColor", _progressNegativeColor);
  f("progressActiveColor", _progressActiveColor);
  f.Optional("rarityImage", _rarityImage);
  f("emptyColor", _emptyColor);
}

void HeroEquipmentTileView::Woke() {
  // OnClick is looked up at the time of the tap, so SetUP can change the action without wiring the
  // inner view again.
  _equipmentView->OnClick = [this] {
    if (const auto onClick = OnClick) onClick();
  };
}

void HeroEquipmentTileView::SetUP(const OwnedEquipment& data, bool isEquipped, std::function<void()> onClick) {
  UpdateView(data, isEquipped);
  OnClick = std::move(onClick);
  _equipmentView->SetInteractable(static_cast<bool>(OnClick));
}

void HeroEquipmentTileView::UpdateView(const OwnedEquipment& data, bool isEquipped) {
  _equipmentView->SetIconEquipped(data.Info().Icon());
  _equipmentView->SetBadge(!data.IsRead());
  // Levels are stored from 0 and shown from 1.
  Localizer::Localize(*_level, "level_num", data.Lv() + 1);

  const int need = data.NeedCountForLvUp();
  const bool canLvUp = data.CanLvUp();
  // The casts keep the fraction: 3 copies of 4 needed fill 0.75, where whole numbers would give 0.
  _progressBar->SetFillAmount(static_cast<float>(data.Progress()) / static_cast<float>(need));
  _progressBar->SetColor(canLvUp ? _progressActiveColor : _progressNegativeColor);
  _upgradableSign->SetActive(canLvUp);
  _progressCount->SetText(Format("{0}/{1}", data.Progress(), need));

  _canvasGroup->SetAlpha(isEquipped ? kEquippedAlpha : 1);
  _equippedSign->SetActive(isEquipped);
  // Brings back the group that SetAsEmpty hides.
  _progressBarGroup->SetActive(true);
  if (_rarityImage) {
    const RarityData* rarity = GetData<RarityListInfo>().GetRarity(data.Info().Rarity());
    // A rarity that the list does not know takes the colour of an empty slot.
    _rarityImage->SetColor(rarity ? rarity->Color : _emptyColor);
  }
}

void HeroEquipmentTileView::SetAsEmpty(const Sprite& icon) {
  _equipmentView->SetIconEmpty(icon);
  // An empty sprite makes the inner view swap to the empty picture set just above.
  _equipmentView->SetIconEquipped({});
  _equipmentView->SetBadge(false);
  _level->SetText("");
  _progressCount->SetText("");
  _progressBar->SetFillAmount(0);
  _upgradableSign->SetActive(false);
  _equippedSign->SetActive(false);
  _progressBarGroup->SetActive(false);
  // Clears the fade that an equipped item may have left on the tile.
  _canvasGroup->SetAlpha(1);
  if (_rarityImage) _rarityImage->SetColor(_emptyColor);
}

}  // namespace vesk
