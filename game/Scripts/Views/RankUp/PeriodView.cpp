/*
 * Draws one rank as an icon and a name, and shows one of two nodes for its active or inactive
 * look. The `DeckInfo` overload also fills the showcase and then hands over to the plain one,
 * which leaves the showcase as it was.
 */
#include "game/Scripts/Views/RankUp/PeriodView.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/Scripts/MasterDatas/Decks/DeckInfo.h"
#include "game/Scripts/Views/RankUp/RankShowcase.h"

namespace vesk {

void PeriodView::Describe(Fields& f) {
  f("periodImage", _periodImage);
  f("name", _name);
  f("activeObject", _activeObject);
  f("inactiveObject", _inactiveObject);
  f("showcase", _showcase);
}

void PeriodView::SetUP(const DeckInfo& rank) {
  _showcase->Show(*rank.BaseStageInfo);
  SetUP(rank.RankIcon(), rank.RankName(), true);
}

void PeriodView::SetUP(const Sprite& icon, std::string name, bool isActive) {
  _periodImage->SetSprite(icon);
  _name->SetText(std::move(name));
  SetActive(isActive);
}

// The two nodes are switched as a pair, so that one is on while the other is off.
void PeriodView::SetActive(bool isActive) {
  _activeObject->SetActive(isActive);
  _inactiveObject->SetActive(!isActive);
}

}  // namespace vesk
