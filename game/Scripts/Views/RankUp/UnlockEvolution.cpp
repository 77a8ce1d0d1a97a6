/*
 * Decides whether the rank-up tab is open and whether its badge is lit. The static queries work
 * from the saved progress, the cash and the tuning, while the component runs `Check` again when
 * the wallet, the mode or the player's rank changes. The wallet and mode listeners last from
 * `Woke` on; the one on the deck is held only while enabled, and is renewed when the mode changes.
 */
#include "game/Scripts/Views/RankUp/UnlockEvolution.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/UIs/Shell/LockCaptions.h"
#include "game/Scripts/UIs/Tabs/TabCell.h"
#include "game/Scripts/Views/RankUp/DeckEvolutionManager.h"

namespace vesk {

void UnlockEvolution::Describe(Fields& f) {
  f("upgraableBadge", _upgraableBadge);
  f("evolutionTabBtn", _evolutionTabBtn);
}

bool UnlockEvolution::IsUnlocked() {
  return ModelUserProperty::GetBattleCount() >= GameConstant::Get().NeedBattleCountToUnlockEvolution;
}

bool UnlockEvolution::IsTutorialActive() {
  return IsUnlocked() && !Preferences::HasKey(IS_TUTORIAL_EVOLUTION_UNLOCK_ENDED);
}

void UnlockEvolution::EndTutorial() {
  CloudData::Instance().SavePrefs(IS_TUTORIAL_EVOLUTION_UNLOCK_ENDED, 1);
  StageReferrence::Instance()->TutorialEvolutionTabCursor->SetActive(false);
}

bool UnlockEvolution::CanFirstEvolution() {
  if (PlayModeManager::GetPlayMode() != ModeWQ::Classic || !IsUnlocked()) return false;
  if (PlayModeManager::GetLevelOfStageData().Timeline != 0) return false;
  if (PlayModeManager::GetPlayerDeckData().SoldierGrade != 0) return false;
  return PlayModeManager::GetCash() >= DeckEvolutionManager::GetNextDeckInfo().UpgradeParameterInfo->EvolutionCost;
}

bool UnlockEvolution::IsUpgradable(double cash) {
  const DeckListInfo& ranks = *PlayModeManager::GetStoryInfo().DeckList;
  // Ranks count from 0: a player at grade 2 is judged by rank 3, and `CanEvolution` is asked
  // before that rank's price is read.
  const int next = PlayModeManager::GetPlayerDeckData().SoldierGrade + 1;
  return IsUnlocked() && ranks.CanEvolution(next) &&
         cash >= ranks.GetDeckInfo(next).UpgradeParameterInfo->EvolutionCost;
}

bool UnlockEvolution::IsUpgradable() { return IsUpgradable(PlayModeManager::GetCash()); }

void UnlockEvolution::Check() {
  const bool wantsLook = IsTutorialActive() || IsUpgradable();
  for (const Ref<Node>& badge : _upgraableBadge) badge->SetActive(wantsLook);
}

void UnlockEvolution::Woke() {
  GetModel<ModelWalletDouble>().OnValueChanged.Add(this, &UnlockEvolution::OnValueChanged);
  PlayModeManager::Instance()->OnModeChanged.Add(this, &UnlockEvolution::OnModeChanged);
  _evolutionTabBtn->OnClick.Add(this, [] { Ev::EventManager::TriggerEvent("MoveToRankUp"); });
}

void UnlockEvolution::Enabled() {
  FollowDeck();
  UpdateLock();
  // Comes last, because starting the tutorial writes the key that ends `IsTutorialActive`;
  // `FollowDeck` has lit the badge by then.
  if (IsTutorialActive()) StartTutorial();
}

void UnlockEvolution::OnModeChanged() {
  if (IsActiveAndEnabled()) {
    FollowDeck();
  } else {
    // While disabled it must not take hold of a deck, since `Disabled` has already run and would
    // not let go of it.
    Check();
  }
}

void UnlockEvolution::OnValueChanged(CurrencyKindDouble kind, double, double) {
  if (kind == PlayModeManager::GetCurrencyKindDouble()) Check();
}

void UnlockEvolution::FollowDeck() {
  // Drops the former deck first, or that one would go on calling `Check`, and a deck followed
  // twice would call it twice.
  LeaveDeck();
  _playerDeck = &PlayModeManager::GetPlayerDeckData();
  _playerDeck->OnRankUp.Add(this, &UnlockEvolution::Check);
  Check();
}

void UnlockEvolution::LeaveDeck() {
  // During destruction the deck is only forgotten, not touched.
  if (_playerDeck && !IsDestroying()) _playerDeck->OnRankUp.Remove(this, &UnlockEvolution::Check);
  _playerDeck = nullptr;
}

void UnlockEvolution::UpdateLock() {
  _evolutionTabBtn->SetLockState(!IsUnlocked());
  if (IsUnlocked()) return;
  const int startCount = ModelUserProperty::GetBattleCount();
  const int needCount = GameConstant::Get().NeedBattleCountToUnlockEvolution;
  _evolutionTabBtn->SetLockDescription(Localizer::Localize("battle_lock", startCount, needCount));
  _evolutionTabBtn->SetLockLine(BattleCountLine(startCount, needCount));
}

void UnlockEvolution::StartTutorial() {
  // Written as the tutorial starts, not when the tab is tapped, so the pointer is offered only
  // once. It also keeps a second enable from adding `OnClick` twice.
  CloudData::Instance().SavePrefs(IS_TUTORIAL_EVOLUTION_UNLOCK_ENDED, 1);
  // The lessons point at the tab with a finger of their own.
  StageReferrence::Instance()->TutorialEvolutionTabCursor->SetActive(!GameConstant::Get().EnableTutorialSpeech);
  _evolutionTabBtn->OnClick.Add(this, &UnlockEvolution::OnClick);
}

void UnlockEvolution::OnClick() {
  EndTutorial();
  // With the tutorial over, the badge now stays only if a rank-up is affordable.
  Check();
  // One tap is enough; the listener that opens the tab, added in `Woke`, stays.
  _evolutionTabBtn->OnClick.Remove(this, &UnlockEvolution::OnClick);
}

}  // namespace vesk
