/*
 * Spreads the given lines over a fixed set of labels, in order, and shows a notice instead when
 * there are none.
 */
#include "game/Scripts/PopUps/Heroes/PopUpHeroEquipmentTotalBoost.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace vesk {

void PopUpHeroEquipmentTotalBoost::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("boostTexts", _boostTexts);
  f.Optional("noBoost", _noBoost);
}

void PopUpHeroEquipmentTotalBoost::Open(Callback onClose, Callback /*onApply*/) { PopUpBase::Open(std::move(onClose)); }

void PopUpHeroEquipmentTotalBoost::SetUP(const std::vector<std::string>& lines) {
  // The labels set the limit: with four labels, two lines hide the last two, and a fifth line
  // would not be shown.
  for (std::size_t i = 0; i < _boostTexts.size(); ++i) {
    const bool isUsed = i < lines.size();
    _boostTexts[i]->GetNode().SetActive(isUsed);
    if (isUsed) _boostTexts[i]->SetText(lines[i]);
  }
  if (_noBoost) _noBoost->SetActive(lines.empty());
}

}  // namespace vesk
