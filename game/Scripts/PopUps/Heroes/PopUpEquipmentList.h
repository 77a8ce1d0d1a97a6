/// The pieces that the player owns for one slot of the hero, the one worn at the top. A tap on a piece hands it to the
/// hero tab, which opens its profile.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Models/Collection/OwnedHero.h"
#include "game/Scripts/PopUps/Heroes/EquipmentTexts.h"

namespace vesk {

class HeroEquipmentTileView;
class RarityListInfo;

class PopUpEquipmentList : public PopUpBase {
 public:
  using TapAction = std::function<void(const OwnedEquipment&)>;

  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::EQUIPMENT_LIST; }

  void SetUP(const std::vector<OwnedEquipment>& equipments, const Sprite& emptyIcon,
             const RarityListInfo& rarityListInfo, TapAction onTapItem);
  /// The same, leaving the tiles' taps as they are.
  void UpdateEquipments(const std::vector<OwnedEquipment>& equipments, const Sprite& emptyIcon,
                        const RarityListInfo& rarityListInfo);

  const std::vector<Ref<HeroEquipmentTileView>>& Tiles() const { return _heroEquipmentTileViews; }

 private:
  void Refresh(const std::vector<OwnedEquipment>& equipments, const Sprite& emptyIcon,
               const RarityListInfo& rarityListInfo, const TapAction* onTapItem);
  HeroEquipmentTileView& TileAt(std::size_t index);

  Ref<HeroEquipmentTileView> _equippedTileView;
  Template<HeroEquipmentTileView> _tileTemplate;
  Ref<Node> _tileListParent;
  /// Said while the slot holds nothing yet.
  Ref<Node> _emptyHint;
  EquipmentTexts _texts;
  std::vector<Ref<HeroEquipmentTileView>> _heroEquipmentTileViews;
};

}  // namespace vesk
