/*
 * Fills whichever widgets the content has bound from one `BaseStageInfo`, and remembers the last
 * one by address, so that showing it again does not rebuild the battlefield.
 */
#include "game/Scripts/Views/RankUp/RankShowcase.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/Scripts/MasterDatas/Stages/BaseStageInfo.h"

namespace vesk {

void RankShowcase::Describe(Fields& f) {
  f.Optional("land", _land);
  f.Optional("castle", _castle);
  f("soldiers", _soldiers);
  f.Optional("name", _name);
  f.Check(std::ssize(_soldiers) <= kSoldierKinds, "a rank has only three soldiers to show");
}

void RankShowcase::Show(const BaseStageInfo& rank) {
  // Set ahead of the early return, so the name is written afresh even when the rank is unchanged.
  if (_name) _name->SetText(rank.RankNameLocale());
  if (std::exchange(_shown, &rank) == &rank) return;

  if (_land) {
    // Clears the former rank's battlefield, or the two would stand under one node.
    _land->DestroyChildren();
    rank.BG.Instantiate(_land.Get());
  }
  if (_castle) _castle->SetSprite(rank.RankIcon);
  for (std::size_t i = 0; i < _soldiers.size(); ++i) _soldiers[i]->SetSprite(rank.SoldierInfos.at(i)->Icon);
}

}  // namespace vesk
