/// What all the hero's equipment gives every soldier, worn or not: one line for each kind of boost.
#pragma once

#include <string>
#include <vector>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Label;

class PopUpHeroEquipmentTotalBoost : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::HERO_EQUIPMENT_TOTAL_BOOST; }
  /// Only closes.
  void Open(Callback onClose = {}, Callback onApply = {}) override;

  void SetUP(const std::vector<std::string>& lines);

 private:
  std::vector<Ref<Label>> _boostTexts;
  /// Shown while no equipment gives anything.
  Ref<Node> _noBoost;
};

}  // namespace vesk
