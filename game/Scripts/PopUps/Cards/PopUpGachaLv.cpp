/*
 * Pages through the odds table one draw level at a time. `Open` fills the view from the player's
 * level and the master data before it shows the pop-up. The arrows then move `_lvIndex` alone, so
 * `_playerLvIndex` still tells `SetView` which page to colour as the player's own. Levels are
 * indices from zero throughout, and one is added only for the label.
 */
#include "game/Scripts/PopUps/Cards/PopUpGachaLv.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Localize/Localizer.h"
#include "framework/Util/FloatExtentions.h"
#include "game/Scripts/MasterDatas/Cards/CardEffectInfo.h"
#include "game/Scripts/MasterDatas/Cards/CardGachaInfo.h"
#include "game/Scripts/Models/Collection/ModelLevelOfGacha.h"

namespace vesk {
namespace {

constexpr int kRateDigits = 5;

}  // namespace

void PopUpGachaLv::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("lvText", _lvText);
  f("left", _left);
  f("right", _right);
  f("rarityColors", _rarityColors);
  f("rarityImages", _rarityImages);
  f("rarityTexts", _rarityTexts);
  f("rarityRateTexts", _rarityRateTexts);
  f("activeLvColor", _activeLvColor);
  f("inactiveLvColor", _inactiveLvColor);
  // `Started` looks up an image for each colour by index, so a shorter image list would be read
  // past its end.
  f.Check(_rarityImages.size() >= _rarityColors.size(), "each rarity colour needs an image");
}

void PopUpGachaLv::Started() {
  PopUpBase::Started();
  // Set before the arrows are wired, because `StepLevel` clamps to it.
  _lvCount = static_cast<int>(GetData<CardGachaInfo>().RarityRates.size());
  for (std::size_t i = 0; i < _rarityColors.size(); ++i) _rarityImages[i]->SetColor(_rarityColors[i]);
  _left->OnClick.Add(this, [this] { StepLevel(-1); });
  _right->OnClick.Add(this, [this] { StepLevel(1); });
}

void PopUpGachaLv::Open(Callback onClose, Callback /*onApply*/) {
  SetUP(GetModel<ModelLevelOfGacha>().Data.Lv, GetData<CardEffectInfo>().GetRarityNames());
  PopUpBase::Open(std::move(onClose));
}

void PopUpGachaLv::SetUP(int playerLvIndex, const std::vector<std::string>& rarities) {
  _playerLvIndex = playerLvIndex;
  _lvIndex = playerLvIndex;
  for (std::size_t i = 0; i < _rarityTexts.size() && i < rarities.size(); ++i) _rarityTexts[i]->SetText(rarities[i]);
  SetView(_playerLvIndex, _lvIndex);
}

// Past the table's end, the last level's odds hold, so the player's level may be beyond the last page.
void PopUpGachaLv::SetView(int playerLvIndex, int viewLvIndex) {
  const std::vector<float>& weights = GetData<CardGachaInfo>().GetRarityRates(viewLvIndex);
  Localizer::Localize(*_lvText, "level", viewLvIndex + 1);
  _lvText->SetColor(viewLvIndex == playerLvIndex ? _activeLvColor : _inactiveLvColor);
  for (std::size_t i = 0; i < _rarityRateTexts.size(); ++i) {
    // A label beyond the level's weights shows zero. The weight is not scaled here before the
    // percent sign is added, so the table has to hold percentages, not fractions.
    const float weight = i < weights.size() ? weights[i] : 0;
    _rarityRateTexts[i]->SetText(FloatExtentions::ToFixedDisitsString(weight, kRateDigits) + "%");
  }
}

void PopUpGachaLv::StepLevel(int by) {
  // With 10 levels the index stays within 0 to 9. A player at index 12 opens on 12, and either
  // arrow then leads to 9. The inner `max` keeps the upper bound at 0 for an empty table, as
  // `clamp` needs bounds in order.
  _lvIndex = std::clamp(_lvIndex + by, 0, std::max(_lvCount - 1, 0));
  SetView(_playerLvIndex, _lvIndex);
}

}  // namespace vesk
