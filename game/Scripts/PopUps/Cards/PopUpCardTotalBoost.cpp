/*
 * Writes ready-made boost lines into a fixed set of labels, and shows `_noBoost` when there are
 * none.
 */
#include "game/Scripts/PopUps/Cards/PopUpCardTotalBoost.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace vesk {

void PopUpCardTotalBoost::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("boostTexts", _boostTexts);
  f.Optional("noBoost", _noBoost);
}

void PopUpCardTotalBoost::Open(Callback onClose, Callback /*onApply*/) { PopUpBase::Open(std::move(onClose)); }

void PopUpCardTotalBoost::SetUP(const std::vector<std::string>& boosts) {
  // Labels without a line are hidden, and lines without a label are dropped: with 3 labels, 5
  // boosts show the first 3.
  for (std::size_t i = 0; i < _boostTexts.size(); ++i) {
    const bool isUsed = i < boosts.size();
    _boostTexts[i]->GetNode().SetActive(isUsed);
    if (isUsed) _boostTexts[i]->SetText(boosts[i]);
  }
  if (_noBoost) _noBoost->SetActive(boosts.empty());
}

}  // namespace vesk
