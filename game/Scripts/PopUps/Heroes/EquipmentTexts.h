/// The name, rarity and effects of a piece of equipment, as the equipment list and the profile both write them.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Image;
class Label;
class OwnedEquipment;
class RarityListInfo;

struct EquipmentTexts {
  /// Reads the fields under these names.
  void Describe(Fields& f);

  /// Null shows an empty slot: "empty", no rarity and no frame.
  void Show(const OwnedEquipment* item, const RarityListInfo& rarities) const;

  Ref<Label> name;
  Ref<Label> rarity;
  Ref<Label> effect;
  Ref<Label> effectPassives;
  Ref<Image> rareImage;
};

}  // namespace vesk
