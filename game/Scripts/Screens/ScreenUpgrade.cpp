/*
 * Prepares the upgrade screen: it hides the tutorial's cursor for this tab and picks the sub-tab
 * to open on. The evolution tab is chosen when the next rank is due, and the upgrades tab
 * otherwise.
 */
#include "game/Scripts/Screens/ScreenUpgrade.h"

#include "engine/assets/Fields.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/UIs/Tabs/TabSwitcher.h"
#include "game/Scripts/Views/RankUp/UnlockEvolution.h"

namespace vesk {
namespace {

const DeckListInfo& Decks() { return *PlayModeManager::GetStoryInfo().DeckList; }

}  // namespace

void ScreenUpgrade::Describe(Fields& f) { f("footerTabSwitcher", _footerTabSwitcher); }

void ScreenUpgrade::_Init() {
  const auto stage = StageReferrence::Instance();
  if (stage && stage->TutorialUpgradeTabCursor) stage->TutorialUpgradeTabCursor->SetActive(false);
  _footerTabSwitcher->SetTabIndex(IsEvolutionDue() ? kEvolutionTab : kUpgradesTab);
}

bool ScreenUpgrade::IsUnlocked() { return UnlockEvolution::IsUnlocked(); }

bool ScreenUpgrade::IsEvolutionDue() {
  const LevelOfStageData& stage = PlayModeManager::GetLevelOfStageData();
  const int rank = PlayModeManager::GetPlayerDeckData().SoldierGrade;

  const bool isAtTheStart = rank == 0 && stage.Timeline == 0;
  // At rank 0 on timeline 0, cash plays no part in this branch: only completing the timeline makes
  // evolution due. Outside Classic it applies only if the deck list does not allow rank 1.
  if (isAtTheStart && (CurrentPlayMode() == ModeWQ::Classic || !Decks().CanEvolution(rank + 1))) {
    return stage.IsTimelineCompleted;
  }
  const double cost = Decks().GetDeckInfo(rank + 1).UpgradeParameterInfo->EvolutionCost;
  // Cash equal to the cost is enough, but the unlock must be met as well.
  return cost <= PlayModeManager::GetCash() && IsUnlocked();
}

}  // namespace vesk
