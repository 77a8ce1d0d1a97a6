#include "game/Scripts/Screens/PlayModeInit.h"
#include "game/CloudSave/CloudLoad.h"

#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/Screen/ScreenManager.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/Effects/FadeInOut.h"
#include "framework/Events/EventKind.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UI/CashStackView.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Screens/Battle/ModeFlows.h"
#include "game/Scripts/Screens/ScreenCard.h"
#include "game/Scripts/Screens/ScreenSwitcher.h"
#include "game/Scripts/UIs/Shell/References.h"

namespace vesk {
namespace {

ModelWalletDouble& Wallet() { return GetModel<ModelWalletDouble>(); }

int StartCount() { return GetModel<ModelUserProperty>().Data.StartCount(); }

}  // namespace

void PlayModeInit::Describe(Fields& f) {
  f("backBtn", _backBtn);
  f("cashStackView", _cashStackView);
  f("gemStackView", _gemStackView);
  f("footerTabGroup", _footerTabGroup);
  f("giveGemEvent", _giveGemEvent);
  f("screenSwitcher", _screenSwitcher);
  f("raceLockIndexes", _raceLockIndexes);
  f("eventLockIndexes", _eventLockIndexes);
  f("classicLockIndexes", _classicLockIndexes);
}

void PlayModeInit::Started() {
  _screenSwitcher->Init();
  _backBtn->OnClick.Add(this, &PlayModeInit::OnBack);
  PlayModeManager::Instance()->OnModeChanged.Add(this, &PlayModeInit::OnModeChanged);
  PlayModeManager::Instance()->Init();
  ShowBalances();
  WatchForGemGift();
  Wallet().OnValueChanged.Add(this, &PlayModeInit::OnBalanceChanged);
  if (const auto cloudLoad = CloudLoad::Instance()) cloudLoad->OnRestored.Add(this, &PlayModeInit::OnRestored);
}

void PlayModeInit::ShowBalances() {
  ShowCash();
  ShowGems();
}

void PlayModeInit::ShowCash() { _cashStackView->SetCash(PlayModeManager::GetCash()); }

void PlayModeInit::ShowGems() { _gemStackView->SetCash(Wallet().GetCount(CurrencyKindDouble::Gem)); }

// Every change, a spend, a claim or a reward paid straight into the wallet. A claim whose icons fly to the header holds
// its counter back until they land.
void PlayModeInit::OnBalanceChanged(CurrencyKindDouble kind, double /*previous*/, double /*current*/) {
  if (kind == CurrencyKindDouble::Gem) ShowGems();
  if (kind == PlayModeManager::GetCurrencyKindDouble()) ShowCash();
}

void PlayModeInit::OnRestored() {
  ShowBalances();
  _screenSwitcher->RefreshLocks();
  // The screen that was open may be locked now.
  if (_footerTabGroup->Index() == FooterTab::kBattle) {
    ScreenManager::Instance()->Reload();
  } else {
    _footerTabGroup->OnValueChanged(FooterTab::kBattle);
  }
}

void PlayModeInit::WatchForGemGift() {
  if (StartCount() < GameConstant::Get().CardOpenBattleCount) {
    GameEvents::OnEvent().Add(this, &PlayModeInit::OnGameEvent);
  } else {
    // The last run may have ended during the battle that earns it.
    PayGemGiftIfDue();
  }
}

void PlayModeInit::OnGameEvent(const GameEvent& event) {
  if (event.Name == EventKind::READY) PayGemGiftIfDue();
}

void PlayModeInit::PayGemGiftIfDue() {
  const GameConstant& tuning = GameConstant::Get();
  if (StartCount() != tuning.CardOpenBattleCount || Preferences::GetFlag(FirstGiveGemSaveKey)) return;
  GameEvents::OnEvent().Remove(this, &PlayModeInit::OnGameEvent);
  if (tuning.FistGiveGem <= 0) return;

  CloudData::Instance().SavePrefs(FirstGiveGemSaveKey, 1);
  _giveGemEvent->Raise(tuning.FistGiveGem);
  // Saved in one frame, the flag and the gems reach the disk together or not at all.
  Wallet().Save();
  // That also put every price paid so far on disk, so what was bought must follow.
  Models::Instance()->Save();
}

// The way back to the classic story goes through the ranking or the missions, so that the player sees where the race
// or event stands before leaving it.
void PlayModeInit::OnBack() {
  const auto backToClassic = [] { PlayModeManager::Instance()->BackToClassic(); };
  const ModeWQ mode = CurrentPlayMode();
  if (mode == ModeWQ::Race && PlayModeManager::IsJoinedRace()) {
    ModeFlows::OpenRaceRanking(backToClassic);
  } else if (mode == ModeWQ::Event && PlayModeManager::IsJoinedEvent()) {
    ModeFlows::OpenEventMissionList(backToClassic);
  }
}

void PlayModeInit::OnModeChanged(ModeWQ mode) {
  References::Instance()->FadeInOutPanel->Run([self = Ref(this), mode] {
    if (self) self->DressFor(mode);
  });
}

void PlayModeInit::DressFor(ModeWQ mode) {
  ShowCash();
  _backBtn->GetNode().SetActive(mode != ModeWQ::Classic);
  _footerTabGroup->SetLockState(_screenSwitcher->WithPermanentLocks(RefreshLocksOf(mode)));
  _screenSwitcher->RefreshCaptions();
  ScreenManager::Instance()->Reload();
}

const std::vector<int>& PlayModeInit::RefreshLocksOf(ModeWQ mode) {
  if (mode == ModeWQ::Classic) return _classicLockIndexes;
  // In a timed mode the Card screen opens on the skills, so it waits for them.
  std::vector<int>& locks = mode == ModeWQ::Race ? _raceLockIndexes : _eventLockIndexes;
  std::erase(locks, FooterTab::kCard);
  const bool isSkillsBuilt =
      ScreenManager::Instance()->GetScreen<ScreenCard>(FooterTab::kCard)->IsTabBuilt(ScreenCard::kSkillsTab);
  if (!ModelLevelOfStage::IsUnlockSkill() || !isSkillsBuilt) locks.push_back(FooterTab::kCard);
  return locks;
}

}  // namespace vesk
