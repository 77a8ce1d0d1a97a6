#include "game/Scripts/PopUps/Dungeon/PopUpClaimGem.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Battle/Dungeon/DungeonManager.h"

namespace vesk {

void PopUpClaimGem::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("gemTxt", _gemTxt);
  f("gemIcon", _gemIcon);
}

// The dungeon's runner opens this first, so that it has woken to hear the reward.
void PopUpClaimGem::Woke() { DungeonManager::OnShowReward().Add(this, &PopUpClaimGem::SetGem); }

void PopUpClaimGem::SetGem(int count, const Sprite& icon) {
  _gemTxt->SetText(ToText(count));
  _gemIcon->SetSprite(icon);
}

}  // namespace vesk
