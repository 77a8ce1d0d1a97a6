/// Shows what a card draw drew. It opens on the pack and hides its close button until the reveal is over.
#pragma once

#include <vector>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Progression/Cards/CardData.h"

namespace vesk {

class CardGachaEffect;

class PopUpCardGachaResult : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::GACHA_RESULT; }

  void Open(Callback onClose = {}, Callback onApply = {}) override;
  void ShowResult(const std::vector<CardData>& cards);

 private:
  void Woke() override;

  Ref<CardGachaEffect> _cardGachaEffect;
};

}  // namespace vesk
