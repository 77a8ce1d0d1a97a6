/*
 * Picks a pair of battle and player deck and passes it to the coin stack and the battle manager
 * through `Prepare`. Race and event take the pair straight from their story. Classic takes the
 * tutorial's pair, or the story's with either half replaced by an override, and then checks
 * whether the player must be led to the first upgrade. The progress and deck of the current mode
 * come from `PlayModeManager`, so the mode must be settled before `SetUp` is called.
 */
#include "game/Scripts/Screens/Battle/BattleSetUp.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "framework/Architecture/MasterData.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Coins/CashStack.h"
#include "game/Scripts/MasterDatas/Stages/OverrideInfos.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/MasterDatas/Stages/TutorialInfos.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {
namespace {

// Tested for equality, so the judgement falls only while the start count is exactly 2.
constexpr int kBattlesToJudgeLoyalty = 2;

ModeBattle BattleKindOf(ModeWQ mode) {
  if (mode == ModeWQ::Event) return ModeBattle::Event;
  return mode == ModeWQ::Race ? ModeBattle::Race : ModeBattle::Classic;
}

/// A player who has watched no ad in the first battles gets the other set of overrides from then on.
void JudgeLoyalty() {
  UserProperty& user = GetModel<ModelUserProperty>().Data;
  if (user.StartCount() != kBattlesToJudgeLoyalty || user.ViewAdCount() != 0) return;
  user.UserLoyalty = 0;
  LogError("バトル2回目終了までにリワードを見ていない");
}

}  // namespace

void BattleSetUp::Describe(Fields& f) {
  f("battleManager", _battleManager);
  f("cashStack", _cashStack);
  // Both are optional, hence the null checks in `ShadeAllButUpgradeButton`.
  f.Optional("upGradeButtonCanvas", _upGradeButtonCanvas);
  f.Optional("upGradeFourceBackGround", _upGradeFourceBackGround);
}

void BattleSetUp::SetUp(SkillPlayer& skillPlayer) {
  if (PlayModeManager::GetPlayMode() == ModeWQ::Classic) {
    SetUpNormal(skillPlayer);
  } else {
    Prepare(StoryMatch(), skillPlayer);
  }
}

void BattleSetUp::SetUpNormal(SkillPlayer& skillPlayer) {
  // Comes before the match is chosen, so that a change of loyalty is in place when
  // `OverriddenStoryMatch` asks for the player's override id.
  JudgeLoyalty();
  Prepare(_battleManager->IsTutorialBattle() ? TutorialMatch() : OverriddenStoryMatch(), skillPlayer);
  ForceFirstUpgradeIfDue();
}

void BattleSetUp::Prepare(const Match& match, SkillPlayer& skillPlayer) {
  const ModeWQ mode = PlayModeManager::GetPlayMode();
  const BattleModeConfig config(BattleKindOf(mode));
  const int difficulty = PlayModeManager::GetLevelOfStageData().Timeline;
  // Read from the classic progress in every mode, unlike the difficulty above, which follows the
  // current mode.
  const bool canRetire = GetModel<ModelLevelOfStage>().Data.CanRetire();
  _cashStack->SetUP(*match.battle->EnemyDeckInfo, mode, config);
  _battleManager->SetUP(*match.battle, *match.playerDeck, PlayModeManager::GetPlayerDeckData(), difficulty, canRetire,
                        skillPlayer, config);
}

// The two halves are independent: the selected battle picks the enemy's side, and the soldier
// grade picks the player's deck.
BattleSetUp::Match BattleSetUp::StoryMatch() {
  const StoryInfo& story = PlayModeManager::GetStoryInfo();
  return {story.GetBattleInfo(PlayModeManager::GetLevelOfStageData().CurrentBattle()),
          story.DeckList->GetDeckInfo(PlayModeManager::GetPlayerDeckData().SoldierGrade)};
}

BattleSetUp::Match BattleSetUp::OverriddenStoryMatch() {
  const int id = OverrideInfos::PlayersOverrideID();
  const LevelOfStageData& progress = GetModel<ModelLevelOfStage>().Data;
  const int rank = GetModel<ModelPlayerDeck>().Data.SoldierGrade;
  const auto& overrides = GetData<OverrideInfos>();

  // The story's pair is the fallback for each half. If only a battle override matches the id, the
  // player still fights with the story's deck, and the other way round.
  Match match = StoryMatch();
  if (auto* found = overrides.GetOverrideBattleInfo(ModeWQ::Classic, progress.Timeline, progress.CurrentBattle(), id)) {
    match.battle = found->BattleInfo;
  }
  if (auto* found = overrides.GetOverrideSoldierInfo(ModeWQ::Classic, progress.Timeline, rank, id)) {
    match.playerDeck = found->DeckInfo;
  }
  return match;
}

BattleSetUp::Match BattleSetUp::TutorialMatch() {
  const TutorialInfo& tutorial = GetData<TutorialInfos>().TutorialInfo();
  return {tutorial.BattleInfo, tutorial.DeckInfo};
}

void BattleSetUp::ForceFirstUpgradeIfDue() {
  const GameConstant& tuning = GameConstant::Get();
  // Equality ties this to one battle count. With a setting of 2, a player at count 2 whose energy
  // charge level is still 0 is led to the upgrade; at count 3, or after one such upgrade, no
  // longer.
  const bool isDue = !_battleManager->IsTutorialBattle() &&
                     ModelUserProperty::GetBattleCount() == tuning.UpgradeOpenBattleCount &&
                     GetModel<ModelPlayerDeck>().Data.LvOfEnergyChargeSpeed == 0;
  // Called even when nothing is due, because passing false is what takes away a shade left by an
  // earlier set-up.
  ShadeAllButUpgradeButton(isDue && !tuning.EnableTutorialSpeech);
  if (!isDue) return;
  // The lessons point at the tab with a finger of their own.
  StageReferrence::Instance()->TutorialUpgradeTabCursor->SetActive(!tuning.EnableTutorialSpeech);
  Ev::EventManager::TriggerEvent("TutorialUpgradeTab");
}

// The hand on the button comes with the shade; the upgrade tab only ever puts it away.
void BattleSetUp::ShadeAllButUpgradeButton(bool shaded) {
  // Sorting and shade change together: a shade without the raised button would cover the very
  // thing to be tapped.
  if (_upGradeButtonCanvas) _upGradeButtonCanvas->SetOverrideSorting(shaded);
  if (_upGradeFourceBackGround) _upGradeFourceBackGround->SetActive(shaded);
  if (const Ref<Node>& cursor = StageReferrence::Instance()->TutorialUpgradeBtnCursor) cursor->SetActive(shaded);
}

}  // namespace vesk
