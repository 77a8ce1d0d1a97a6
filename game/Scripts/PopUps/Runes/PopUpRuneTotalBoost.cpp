/*
 * Writes the texts it is given into a fixed set of labels. SetUP walks the labels, not the texts,
 * so a label without a text is hidden and a text beyond the last label is not shown.
 */
#include "game/Scripts/PopUps/Runes/PopUpRuneTotalBoost.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace vesk {

void PopUpRuneTotalBoost::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("boostTexts", _boostTexts);
  f.Optional("noBoost", _noBoost);
}

void PopUpRuneTotalBoost::Open(Callback onClose, Callback /*onApply*/) { PopUpBase::Open(std::move(onClose)); }

void PopUpRuneTotalBoost::SetUP(const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < _boostTexts.size(); ++i) {
    const bool isUsed = i < texts.size();
    _boostTexts[i]->GetNode().SetActive(isUsed);
    if (isUsed) _boostTexts[i]->SetText(texts[i]);
  }
  if (_noBoost) _noBoost->SetActive(texts.empty());
}

}  // namespace vesk
