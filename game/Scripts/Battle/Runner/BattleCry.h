/// The line that one of the player's soldiers calls out on the way into battle.
#pragma once

#include "game/Scripts/Battle/Stage/StageReferrence.h"

namespace vesk {

class ContentCheck;

/// Gives a random line to the first fighter that is clear of its castle. False while there is none.
bool TryBattleCry(const SoldierList& units);

void CheckBattleCries(ContentCheck& check);

}  // namespace vesk
