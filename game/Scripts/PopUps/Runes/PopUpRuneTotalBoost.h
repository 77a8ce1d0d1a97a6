/// What all the player's runes give together, one line for each kind of boost.
#pragma once

#include <string>
#include <vector>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Label;

class PopUpRuneTotalBoost : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::RUNE_TOTAL_BOOST; }
  /// Only closes.
  void Open(Callback onClose = {}, Callback onApply = {}) override;

  void SetUP(const std::vector<std::string>& texts);

 private:
  std::vector<Ref<Label>> _boostTexts;
  /// Shown while no rune gives anything yet.
  Ref<Node> _noBoost;
};

}  // namespace vesk
