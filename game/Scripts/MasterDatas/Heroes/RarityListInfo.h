/// The name and the colour of each rarity of equipment.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

struct RarityData {
  void Describe(Fields& f);

  vesk::Color Color;
  std::string Name;
  TextKey NameKey;
};

class RarityListInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  const std::vector<RarityData>& Rarities() const { return _rarities; }
  /// Null for a rarity that does not exist.
  const RarityData* GetRarity(int rarity) const;

 private:
  std::vector<RarityData> _rarities;
};

}  // namespace vesk
