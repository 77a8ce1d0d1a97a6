/// Changes the stage's scenery for another battle.
#pragma once

#include "engine/assets/Template.h"

namespace vesk {

class BattleInfo;
class Castle;
class DeckInfo;
class StageReferrence;

/// Puts up a new background and two new castles, with their hit areas. The castles still have to be set up.
void DressStage(StageReferrence& stage, const BattleInfo& battle, const DeckInfo& playerDeck);

/// For a field with no enemy castle: a new background and the player's castle alone, with its hit areas. The castle
/// still has to be set up.
void DressOpenField(StageReferrence& stage, const Template<>& background, const Template<Castle>& castle);

/// Shows the badges of the timed bonuses as a battle starts.
void ShowBonuses(const StageReferrence& stage, bool coinBonus, bool productBonus);

}  // namespace vesk
