/// The odds of each rarity at every draw level, opening on the player's own level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Image;
class Label;

class PopUpGachaLv : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::GACHA_LV; }
  /// Opens on the player's level, and only closes.
  void Open(Callback onClose = {}, Callback onApply = {}) override;

  void SetUP(int playerLvIndex, const std::vector<std::string>& rarities);
  void SetView(int playerLvIndex, int viewLvIndex);

  int ShownLevel() const { return _lvIndex; }

 private:
  void Started() override;
  void StepLevel(int by);

  Ref<Label> _lvText;
  Ref<Button> _left;
  Ref<Button> _right;
  std::vector<Color> _rarityColors;
  std::vector<Ref<Image>> _rarityImages;
  std::vector<Ref<Label>> _rarityTexts;
  std::vector<Ref<Label>> _rarityRateTexts;
  Color _activeLvColor;
  Color _inactiveLvColor;
  int _lvIndex = 0;
  int _playerLvIndex = 0;
  int _lvCount = 0;
};

}  // namespace vesk
