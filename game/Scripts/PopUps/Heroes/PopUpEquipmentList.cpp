/*
 * Shows the worn piece on top and all the pieces in a pool of tiles below. `SetUP` and
 * `UpdateEquipments` both end in `Refresh` and differ only in the tap action, where a null pointer
 * means that the tiles keep the one they have. `TileAt` makes tiles on demand, and a shorter list
 * hides the surplus instead of destroying it.
 */
#include "game/Scripts/PopUps/Heroes/PopUpEquipmentList.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "game/Scripts/Views/Heroes/HeroEquipmentTileView.h"

namespace vesk {

void PopUpEquipmentList::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("equippedTileView", _equippedTileView);
  f("tileTemplate", _tileTemplate);
  f("tileListParent", _tileListParent);
  f.Optional("emptyHint", _emptyHint);
  _texts.Describe(f);
}

void PopUpEquipmentList::SetUP(const std::vector<OwnedEquipment>& equipments, const Sprite& emptyIcon,
                               const RarityListInfo& rarityListInfo, TapAction onTapItem) {
  Refresh(equipments, emptyIcon, rarityListInfo, &onTapItem);
}

void PopUpEquipmentList::UpdateEquipments(const std::vector<OwnedEquipment>& equipments, const Sprite& emptyIcon,
                                          const RarityListInfo& rarityListInfo) {
  Refresh(equipments, emptyIcon, rarityListInfo, nullptr);
}

void PopUpEquipmentList::Refresh(const std::vector<OwnedEquipment>& equipments, const Sprite& emptyIcon,
                                 const RarityListInfo& rarityListInfo, const TapAction* onTapItem) {
  // The first piece marked as equipped counts as the worn one. It keeps its tile in the list below
  // as well.
  const auto worn = std::ranges::find_if(equipments, [](const OwnedEquipment& item) { return item.Data().IsEquipped; });
  if (worn != equipments.end()) {
    _equippedTileView->SetUP(*worn, false, {});
  } else {
    _equippedTileView->SetAsEmpty(emptyIcon);
  }
  _texts.Show(worn != equipments.end() ? &*worn : nullptr, rarityListInfo);

  for (std::size_t i = 0; i < equipments.size(); ++i) {
    const OwnedEquipment& item = equipments[i];
    HeroEquipmentTileView& tile = TileAt(i);
    tile.GetNode().SetName(Format("item-{0}", item.ID()));
    if (onTapItem) {
      // The tap holds its own copies of the action and the piece, so it does not depend on the
      // caller's list living on.
      tile.SetUP(item, item.Data().IsEquipped, [tap = *onTapItem, item] {
        if (tap) tap(item);
      });
    } else {
      tile.UpdateView(item, item.Data().IsEquipped);
    }
    // A reused tile may have been hidden by a shorter list.
    tile.GetNode().SetActive(true);
  }
  // With 8 tiles in the pool and 5 pieces, tiles 5 to 7 are hidden and wait for a longer list.
  for (std::size_t i = equipments.size(); i < _heroEquipmentTileViews.size(); ++i) {
    _heroEquipmentTileViews[i]->GetNode().SetActive(false);
  }
  if (_emptyHint) _emptyHint->SetActive(equipments.empty());
}

HeroEquipmentTileView& PopUpEquipmentList::TileAt(std::size_t index) {
  while (_heroEquipmentTileViews.size() <= index) {
    _heroEquipmentTileViews.emplace_back(&_tileTemplate.Instantiate(_tileListParent.Get()));
  }
  // This refers to the tile itself, not to an element of the vector, so later growth of the pool
  // does not invalidate it.
  return *_heroEquipmentTileViews[index];
}

}  // namespace vesk
