/*
 * Carries a battle from its outcome to the paid coins, with `_stage` as the one state that every
 * path checks. A fallen castle or a confirmed retire passes `IsUndecided`, and `Decide` then moves
 * the stage to `ResultDue`; a classic loss may first go through a paid continue, which returns to
 * `Undecided` and revives the battle. The result opens later, when a show-result listener fires,
 * and closing it claims the coins, resets the stage and raises `OnClaimed`. Since pop-ups and ads
 * answer late, their callbacks look at the stage or the pop-up again before they act.
 */
#include "game/Scripts/Screens/Battle/BattleEnding.h"

#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Events/Channels.h"
#include "framework/InAppReview/InAppReview.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Ads/ButtonAdResult.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Coins/CashStack.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/Models/Counters/ModelContinueCountForBattle.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/PopUps/Battle/PopUpBattleResult.h"
#include "game/Scripts/PopUps/Battle/PopUpTips.h"
#include "game/Scripts/Screens/Battle/BattleAbilities.h"

namespace vesk {
namespace {

// Compared with `>`, so the review is first asked for at a battle count of 3.
constexpr int kBattlesBeforeReview = 2;

PopUpManager& PopUps() { return *PopUpManager::Instance(); }

PopUpBattleResult& Result(std::string_view key) { return *PopUps().Get<PopUpBattleResult>(key); }

// `IsComplete` is the latch: it is set on the first call, so winning the last event battle again
// adds no second medal. The medal's key comes from the event's index, such as `event_3` for index
// 3, and its value is the minutes since the stamped start, 90 for a win an hour and a half in.
void AwardEventMedalOnce() {
  EventProgressData& event = GetModel<ModelEventProgress>().Data;
  if (event.IsComplete) return;
  event.IsComplete = true;
  const int minutes = ToInt((DTTM::Now() - event.GetStartTime()).TotalMinutes());
  const int index = GetData<EventListInfo>().GetEventIndex(event.EventIndex);
  GetModel<ModelMedal>().AddMedal("event_" + std::to_string(index), minutes);
}

}  // namespace

void BattleEnding::Describe(Fields& f) {
  f("battleManager", _battleManager);
  f("cashStack", _cashStack);
  f("abilities", _abilities);
  f("WinEvent", _WinEvent);
  f("TutorialCompleteEvent", _TutorialCompleteEvent);
  f("LoseEvent", _LoseEvent);
  f("RetireEvent", _RetireEvent);
  f("onShowWinResult", _onShowWinResult);
  f("onShowLoseResult", _onShowLoseResult);
  f("onEnemyCastleBroken", _onEnemyCastleBroken);
  f("onMyCastleBroken", _onMyCastleBroken);
}

// The listeners and the retire button are on this screen, so they are silent while it is left.
void BattleEnding::Started() {
  // The coins of a result that an earlier run left open.
  if (_cashStack->PayOwedCash()) Models::Instance()->SaveAtEndOfFrame();
  StageReferrence::Instance()->RetireBtn->OnClick.Add(this, &BattleEnding::OnRetireBtnClicked);
  Result(PopUpKey::RESULT_WIN).RewardedAdBtn->AddListener(this, &BattleEnding::OnClickClaim2xAdBtnWin);
  Result(PopUpKey::RESULT_LOSE).RewardedAdBtn->AddListener(this, &BattleEnding::OnClickClaim2xAdBtn);
  _onMyCastleBroken->AddResponse(this, &BattleEnding::OnLose);
  _onEnemyCastleBroken->AddResponse(this, &BattleEnding::OnWin);
  _onShowWinResult->AddResponse(this, &BattleEnding::OnShowWinResult);
  _onShowLoseResult->AddResponse(this, &BattleEnding::OnShowLoseResult);
}

// Both halves are needed. `Undecided` is also the stage between battles, which `IsPlaying` rules
// out, and the stage refuses a second fall or a late retire once an outcome or a continue offer is
// under way.
bool BattleEnding::IsUndecided() const { return _stage == Stage::Undecided && _battleManager->IsPlaying(); }

// Whatever the battle's end changes in this frame (the story, counters, a gift, a mission) is saved with it, and so
// are the coins that its result will pay, or a crash before the claim would leave the story on without them.
void BattleEnding::Decide(Outcome outcome) {
  _stage = Stage::ResultDue;
  const bool isClassic = PlayModeManager::GetPlayMode() == ModeWQ::Classic;
  // A race or event keeps its skill and hero buttons in sight through a loss, though they take no more orders; the
  // next set-up hides them.
  if (outcome == Outcome::Lost && !isClassic) {
    _abilities->DisableButtons();
  } else {
    _abilities->HideButtons();
  }
  // A lost tutorial has no result.
  if (outcome == Outcome::Won || !_battleManager->IsTutorialBattle()) _cashStack->OweCash();
  Models::Instance()->SaveAtEndOfFrame();
}

void BattleEnding::OnWin() {
  if (!IsUndecided()) return;
  Decide(Outcome::Won);
  _battleManager->Win();
  switch (PlayModeManager::GetPlayMode()) {
    case ModeWQ::Classic: return OnWinNormal();
    case ModeWQ::Race: return OnWinRace();
    case ModeWQ::Event: return OnWinEvent();
  }
}

void BattleEnding::OnWinNormal() {
  if (_battleManager->IsTutorialBattle()) {
    // Raised while the tutorial flag is still set, so a listener that asks during the call still
    // finds the tutorial battle. Clearing the flag afterwards makes the next set-up choose a story
    // battle.
    _TutorialCompleteEvent->Raise(VOID::_);
    _battleManager->SetIsTutorialBattle(false);
    return;
  }
  auto& model = GetModel<ModelLevelOfStage>();
  // A copy, not a reference: `AdvanceStory` changes the progress in place, and a reference would
  // always compare equal below.
  const LevelOfStageData before = model.Data;
  if (AdvanceStory()) model.Save();
  // The continue count starts afresh only when the win moved the story on. If `Battle` goes from 3
  // to 4 it is reset; a win that leaves both values as they were keeps the count.
  if (model.Data.Battle != before.Battle || model.Data.IsTimelineCompleted != before.IsTimelineCompleted) {
    GetModel<ModelContinueCountForBattle>().Data.Reset();
  }
}

void BattleEnding::OnWinRace() {
  if (AdvanceStory()) GetModel<ModelRaceProgress>().Save();
}

void BattleEnding::OnWinEvent() {
  if (AdvanceStory()) {
    GetModel<ModelEventProgress>().Save();
  } else {
    // `AdvanceStory` returned false, so this was the event's last battle.
    AwardEventMedalOnce();
  }
}

bool BattleEnding::AdvanceStory() {
  LevelOfStageData& progress = PlayModeManager::GetLevelOfStageData();
  // `CurrentBattle` counts from zero: in a story of 10 battles the last is index 9, and 9 >= 10 -
  // 1 holds.
  const bool isLast = progress.CurrentBattle() >= PlayModeManager::GetStoryInfo().BattleCount() - 1;
  if (isLast) progress.IsTimelineCompleted = true;
  // Its listeners must find the battle that was won still selected.
  _WinEvent->Raise(VOID::_);
  // The last battle stays selected, as there is none to move to.
  if (isLast) return false;
  progress.UnlockNextBattleIfNeed();
  progress.NextBattle();
  return true;
}

void BattleEnding::OnLose() {
  if (!IsUndecided()) return;
  // Strictly greater: with a setting of 3, a continue is first offered at a battle count of 4.
  const bool isShopOpen = ModelUserProperty::GetBattleCount() > GameConstant::Get().ShopOpenBattleCount;
  if (PlayModeManager::GetPlayMode() == ModeWQ::Classic && isShopOpen) {
    OfferContinue();
  } else {
    Lose();
  }
}

void BattleEnding::OfferContinue() {
  // Leaving `Undecided` makes `IsUndecided` false, so neither castle nor a retire can decide the
  // battle while the offer is open.
  _stage = Stage::ContinueOffered;
  _battleManager->Pause();
  const auto onClose = [self = Ref(this)] { self->OnContinueClosed(); };
  const auto onPaid = [self = Ref(this)] {
    // Must be set before the close. `OnContinueClosed` runs for a paid and a declined offer alike
    // and tells them apart by the stage alone; still at `ContinueOffered`, a paid continue would
    // count as a loss.
    self->_stage = Stage::ContinuePaid;
    PopUps().Close(PopUpKey::CONTINUE);
  };
  PopUps().Open(PopUpKey::CONTINUE, onClose, onPaid);
}

void BattleEnding::OnContinueClosed() {
  if (_stage == Stage::ContinueOffered) return Lose();
  // If the screen was disabled meanwhile, the stage is back at `Undecided`, and the closing offer
  // neither loses nor revives anything.
  if (_stage != Stage::ContinuePaid) return;
  // The revived battle can be decided again, and a further loss goes through `OnLose` anew.
  _stage = Stage::Undecided;
  _abilities->ReloadSkills();
  _battleManager->Revive();
}

// Does not test `IsUndecided` itself: `OnLose` has done so, and after a declined offer the stage
// is `ContinueOffered`, which would fail the test.
void BattleEnding::Lose() {
  Decide(Outcome::Lost);
  _battleManager->Lose();
  _LoseEvent->Raise(VOID::_);
}

void BattleEnding::OnRetireBtnClicked() {
  PopUps().Open(PopUpKey::RETIRE, {}, [self = Ref(this)] { self->Retire(); });
}

void BattleEnding::Retire() {
  PopUps().Close(PopUpKey::RETIRE);
  // Tested on confirmation, not when the pop-up opens, because a castle may fall while the player
  // is choosing.
  if (!IsUndecided()) return;
  Decide(Outcome::Retired);
  _battleManager->Retire();
  PopUps().Get<PopUpResultWin>(PopUpKey::RESULT_WIN)->SetFourceHideRewardedBtn(_battleManager->IsTutorialBattle());
  _RetireEvent->Raise(VOID::_);
}

void BattleEnding::OnShowWinResult() {
  // `ShowResult` moves the stage on, so a repeated event cannot open the result twice.
  if (_stage != Stage::ResultDue) return;
  ShowResult(PopUpKey::RESULT_WIN, &BattleEnding::OnClickClaimBtn);
  if (ModelUserProperty::GetBattleCount() > kBattlesBeforeReview) InAppReview::Show();
  SoundManager::Instance()->Play("battle_win");
}

void BattleEnding::OnShowLoseResult() {
  if (_stage != Stage::ResultDue) return;
  if (_battleManager->IsTutorialBattle()) {
    // `Decide` owed no coins for this loss, so the stage is freed here without a claim.
    _stage = Stage::Undecided;
    SoundManager::Instance()->ChangeBGM("bgm_select");
    OnAbandoned.Raise();
    return;
  }
  ShowResult(PopUpKey::RESULT_LOSE, &BattleEnding::OnLoseClose);
  SoundManager::Instance()->Play("battle_lose");
}

void BattleEnding::ShowResult(std::string_view key, void (BattleEnding::*onClose)()) {
  _stage = Stage::ResultShown;
  // Comes before the text and the pop-up read the amount, so both show the guaranteed minimum if
  // it applies.
  _cashStack->SetMinimumGuarantee();
  _cashStack->SetCashText();
  PopUpBattleResult& result = Result(key);
  result.SetActiveRewardedAdBtn(!_battleManager->IsTutorialBattle() &&
                                ModelUserProperty::GetBattleCount() >= GameConstant::Get().InAppReviewShowBattleCount);
  result.SetCash(_cashStack->Cash());
  // The stage is tested again at closing: if the screen was disabled with the result open,
  // `Disabled` has reset it and nothing is claimed here.
  result.Open([self = Ref(this), onClose] {
    if (self->_stage == Stage::ResultShown) (*self.*onClose)();
  });
}

void BattleEnding::OnClickClaim2xAdBtnWin() { ClaimDoubled(PopUpKey::RESULT_WIN); }

void BattleEnding::OnClickClaim2xAdBtn() { ClaimDoubled(PopUpKey::RESULT_LOSE); }

void BattleEnding::ClaimDoubled(std::string_view key) {
  // A slow ad may report when the player has already taken the plain claim.
  if (!Result(key).GetNode().IsActive()) return;
  // Double before closing, since the close callback given in `ShowResult` is what claims the
  // coins.
  _cashStack->Double();
  PopUps().Close(key);
}

void BattleEnding::OnClickClaimBtn() {
  // Reset before `OnClaimed`, whose listener already sets up the next battle.
  _stage = Stage::Undecided;
  _cashStack->ClaimCash();
  Models::Instance()->SaveAtEndOfFrame();
  OnClaimed.Raise();
}

void BattleEnding::OnLoseClose() {
  OnClickClaimBtn();
  // The claim above raises `OnClaimed`, so the tips are tried after its listeners have had their
  // turn.
  PopUpTips::TryOpen(false);
}

}  // namespace vesk
