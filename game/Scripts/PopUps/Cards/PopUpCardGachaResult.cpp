#include "game/Scripts/PopUps/Cards/PopUpCardGachaResult.h"

#include "engine/assets/Fields.h"
#include "game/Scripts/PopUps/Cards/CardGachaEffect.h"

namespace vesk {

void PopUpCardGachaResult::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("cardGachaEffect", _cardGachaEffect);
}

void PopUpCardGachaResult::ShowResult(const std::vector<CardData>& cards) { _cardGachaEffect->ShowResult(cards); }

}  // namespace vesk
