/// One piece of equipment as a tile: its icon in its rarity's colour, its level, and the copies toward the next level.
/// The equipment list and the profile show equipment through it.
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vesk {

class CanvasGroup;
class EquipmentView;
class Image;
class Label;
class OwnedEquipment;

class HeroEquipmentTileView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(const OwnedEquipment& data, bool isEquipped, std::function<void()> onClick);
  void UpdateView(const OwnedEquipment& data, bool isEquipped);
  void SetAsEmpty(const Sprite& icon);

  std::function<void()> OnClick;

 private:
  void Woke() override;

  Ref<CanvasGroup> _canvasGroup;
  Ref<EquipmentView> _equipmentView;
  Ref<Node> _equippedSign;
  Ref<Label> _level;
  Ref<Node> _progressBarGroup;
  Ref<Image> _progressBar;
  Ref<Label> _progressCount;
  Ref<Node> _upgradableSign;
  Color _progressNegativeColor;
  Color _progressActiveColor;
  /// Takes the colour of the item's rarity, or of an empty slot.
  Ref<Image> _rarityImage;
  Color _emptyColor{1, 1, 1, 1};
};

}  // namespace vesk
