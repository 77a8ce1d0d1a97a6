/// The event's boosts in the shop: shown only while an event is being played, each with what it gives and marked once
/// it is owned.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"
#include "game/Scripts/Models/Progress/ModelMode.h"

namespace vesk {

class Image;
class Label;
struct EventBoostData;

/// One boost pack: the event's icon, the potions it pays and the rates it adds to coins and energy.
class ShopItemEventBoostView : public Component {
 public:
  void Describe(Fields& f) override;

  IAPItemConsumableKind ItemKind() const { return _itemKind; }

  /// A part that the boost does not give is hidden; a kind that no boost is sold as hides the whole tile.
  void SetUP(const EventBoostData* boost, const Sprite& eventIcon, const Sprite& cashIcon, const Sprite& productionIcon,
             bool isActivated);

 private:
  IAPItemConsumableKind _itemKind{};
  Ref<Image> _eventIcon;
  Ref<Label> _potionText;
  Ref<Image> _cashIcon;
  Ref<Image> _productionIcon;
  Ref<Label> _cashText;
  Ref<Label> _productionText;
  Ref<Node> _potionObj;
  Ref<Node> _cashObj;
  Ref<Node> _productionObj;
  /// The owned mark, and the buy button that it replaces.
  Ref<Node> _activatedObj;
  Ref<Node> _deactivatedObj;
};

class EventBoostOffers : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Disabled() override;
  void OnModeChanged(ModeWQ) { Refresh(); }
  void Refresh();

  Ref<Node> _eventBoostGroup;
  std::vector<Ref<ShopItemEventBoostView>> _eventBoostItems;
};

}  // namespace vesk
