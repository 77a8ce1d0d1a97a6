/// The look of one rank: its battlefield, castle, name and soldiers.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "game/Scripts/MasterDatas/Decks/SoldierData.h"

namespace vesk {

class Castle;

class BaseStageInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  std::string RankNameLocale() const;
  std::string RankDescriptionLocale() const;

  Template<> BG;
  Template<Castle> CastleTemplate;
  Sprite RankIcon;
  /// Shown where the language lacks the key.
  std::string RankName;
  std::string RankDescription;
  TextKey RankNameKey;
  TextKey RankDescriptionKey;
  /// By soldier kind.
  std::vector<Ref<BaseSoldierInfo>> SoldierInfos;
};

}  // namespace vesk
