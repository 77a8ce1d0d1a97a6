#include "game/Scripts/PopUps/Cards/PopUpCardGachaResult.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "game/Scripts/PopUps/Cards/CardGachaEffect.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"

namespace vesk {

void PopUpCardGachaResult::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("cardGachaEffect", _cardGachaEffect);
}

// The draw opens this first, so that it has woken to hear the cards.
void PopUpCardGachaResult::Woke() { CardGachaManager::OnShowResult().Add(this, &PopUpCardGachaResult::ShowResult); }

void PopUpCardGachaResult::Open(Callback onClose, Callback onApply) {
  // The opening of the pack sets the reveal going, so a result that comes while another shows opens its pack anew:
  // nothing else would bring back the close button.
  if (GetNode().IsActive()) GetNode().SetActive(false);
  PopUpBase::Open(std::move(onClose), std::move(onApply));
}

void PopUpCardGachaResult::ShowResult(const std::vector<CardData>& cards) { _cardGachaEffect->ShowResult(cards); }

}  // namespace vesk
