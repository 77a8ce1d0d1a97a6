/// Changes the stage's scenery for another battle.
#pragma once

namespace vesk {

class BattleInfo;
class DeckInfo;
class StageReferrence;

/// Puts up a new background and two new castles, with their hit areas. The castles still have to be set up.
void DressStage(StageReferrence& stage, const BattleInfo& battle, const DeckInfo& playerDeck);

/// Shows the badges of the timed bonuses as a battle starts.
void ShowBonuses(const StageReferrence& stage, bool coinBonus, bool productBonus);

}  // namespace vesk
