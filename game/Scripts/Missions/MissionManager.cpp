/*
 * Turns kills, spawns, ads and spent tickets into progress on the daily missions, and pays gems
 * when one is claimed. Init binds the sources, whose handlers raise counting channels; SetStep
 * then listens to the one channel that the current mission watches, and OnProgress adds what
 * arrives there. Pattern, mission index and count live in ModelMissionProgress, which the methods
 * change in place. A claim moves the index on and calls SetStep for the next mission, until the
 * day's pattern is used up and the row is hidden.
 */
#include "game/Scripts/Missions/MissionManager.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Events/Channels.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "framework/Util/DTTM.h"
#include "game/CloudSave/CloudLoad.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/MasterDatas/Missions/MissionListInfo.h"
#include "game/Scripts/Missions/MissionRow.h"
#include "game/Scripts/Models/Missions/ModelMissionProgress.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {
namespace {

/// Coins grow by this much a rank; so does the coin mission.
constexpr double kCoinGrowthPerRank = 8.6;
/// A first rank-up moves the day onto the pattern made for the second rank.
constexpr int kPatternOfSecondRank = 3;

MissionProgressData& Progress() { return GetModel<ModelMissionProgress>().Data; }
const MissionListInfo& Missions() { return GetData<MissionListInfo>(); }
bool IsUnlocked() {
  // Reaching the count is enough: with 10 needed, a count of 10 unlocks.
  return ModelUserProperty::GetBattleCount() >= GameConstant::Get().NeedBattleCountToUnlockDailyMission;
}

}  // namespace

void MissionManager::Describe(Fields& f) {
  f("killSoldierEventListener", _killSoldierEventListener);
  f("generateSoldierListener", _generateSoldierListener);
  f("rewardedAdListener", _rewardedAdListener);
  f("killSoldierEvent", _killSoldierEvent);
  f("killSoldier0Event", _killSoldier0Event);
  f("killSoldier1Event", _killSoldier1Event);
  f("killSoldier2Event", _killSoldier2Event);
  f("generateSoldierEvent", _generateSoldierEvent);
  f("generateSoldier0Event", _generateSoldier0Event);
  f("generateSoldier1Event", _generateSoldier1Event);
  f("generateSoldier2Event", _generateSoldier2Event);
  f("claimGemEvent", _claimGemEvent);
  f("rewardedAdEvent", _rewardedAdEvent);
  f("clearMissionEvent", _clearMissionEvent);
  f("missionView", _missionView);
  f("claimMiissionRewardButton", _claimMiissionRewardButton);
  // These two are compared by identity with the current mission's type: the ad type keeps its
  // count on a rank-up, and the coin type scales its target.
  f("missionTypeAd", _missionTypeAd);
  f("missionTypeCoin", _missionTypeCoin);
}

void MissionManager::Started() {
  Init();
  PlayModeManager::Instance()->OnModeChanged.Add(this, &MissionManager::OnModeChanged);
  // Restored progress may stand at another mission, so the row and its listener are set up again.
  if (const auto cloudLoad = CloudLoad::Instance()) cloudLoad->OnRestored.Add(this, &MissionManager::UpdateMissionView);
}

void MissionManager::Init() {
  // A ticket spent in place of an ad counts as the ad.
  GetModel<ModelInventory>().OnValueChanged.Add(this, [this](InventoryItemKind kind, int before, int after) {
    // Only a fall in the number counts, so gaining tickets adds no progress.
    if (kind == InventoryItemKind::AdSkipTicket && after < before) _rewardedAdEvent->Raise(1);
  });
  _rewardedAdListener->AddResponse(this, [this](const RewardCustomData&) { _rewardedAdEvent->Raise(1); });
  _killSoldierEventListener->AddResponse(this, &MissionManager::OnKilled);
  _generateSoldierListener->AddResponse(this, &MissionManager::OnSpawned);

  if (IsUnlocked()) {
    GetModel<ModelPlayerDeck>().Data.OnRankUp.Add(this, &MissionManager::OnRankUp);
    DailyUpdate();
    return;
  }
  // While missions are locked the row stays hidden, and OnUnlockEvent waits for the battle count
  // to be reached.
  ShowRow(false);
  GameEvents::OnEvent().Add(this, &MissionManager::OnUnlockEvent);
}

// A soldier of kind 1 raises its own channel and then the general one. A null soldier gets -1 and
// raises the general one alone.
void MissionManager::OnKilled(const Ref<Soldier>& soldier) {
  const int id = soldier ? soldier->ID : -1;
  if (id == 2) _killSoldier2Event->Raise(1);
  if (id == 1) _killSoldier1Event->Raise(1);
  if (id == 0) _killSoldier0Event->Raise(1);
  _killSoldierEvent->Raise(1);
}

void MissionManager::OnSpawned(const Ref<Soldier>& soldier) {
  const int id = soldier ? soldier->ID : -1;
  if (id == 2) _generateSoldier2Event->Raise(1);
  if (id == 1) _generateSoldier1Event->Raise(1);
  if (id == 0) _generateSoldier0Event->Raise(1);
  _generateSoldierEvent->Raise(1);
}

void MissionManager::OnUnlockEvent(const GameEvent& gameEvent) {
  if (gameEvent.Name != EventKind::READY || !IsUnlocked()) return;
  // Removed before the set-up, so that later READY events do not start the missions again.
  GameEvents::OnEvent().Remove(this, &MissionManager::OnUnlockEvent);
  if (Progress().IsFirst()) Progress().Reset(DTTM::Now(), 0);
  SetStep();
}

void MissionManager::DailyUpdate() {
  MissionProgressData& progress = Progress();
  const DateTime now = DTTM::Now();
  // Only calendar dates are compared: 23:59 to 00:01 starts a new day, while a clock set back to
  // an earlier date resets nothing.
  if (progress.LastSetAt.Date() < now.Date()) {
    progress.Reset(now, GameRandom().Range(0, static_cast<int>(Missions().Patterns.size())));
  }
  if (HasMissionLeft()) {
    SetStep();
  } else {
    ShowRow(false);
  }
}

bool MissionManager::HasMissionLeft() const {
  const MissionProgressData& progress = Progress();
  // With three missions, indices 0 to 2 are open and 3 means that the day is done. CurrentMission
  // does not test this itself.
  return progress.DailyMissionIndex < Missions().GetDailyMissionCount(progress.MissionPatternIndex);
}

const MissionData& MissionManager::CurrentMission() const {
  const MissionProgressData& progress = Progress();
  return Missions().GetMissionData(progress.MissionPatternIndex, progress.DailyMissionIndex);
}

double MissionManager::Target() const {
  const MissionData& mission = CurrentMission();
  if (mission.MissionType.Get() != _missionTypeCoin.Get()) return mission.TargetCount;
  // A coin target of 100 stays 100 at grade 0, and becomes 860 at grade 1 and 7396 at grade 2. It
  // is worked out on each call, so a new grade applies at once.
  return mission.TargetCount * std::pow(kCoinGrowthPerRank, PlayModeManager::GetPlayerDeckData().SoldierGrade);
}

void MissionManager::SetStep() {
  // Outside Classic nothing is touched, neither the row nor a listener that already exists.
  if (CurrentPlayMode() != ModeWQ::Classic) return;
  const MissionData& mission = CurrentMission();
  ViewStep();
  ShowRow(true);
  // The previous mission's listener has to go, or its channel would keep adding to the new
  // mission's count.
  if (_eventListener) _eventListener->GetNode().Destroy();
  // Made hidden, so that it registers only once it knows its channel.
  Node& holder = GetNode().AddChild("mission-progress", false);
  auto& listener = holder.Add<GameEventListenerDouble>();
  listener.Event = mission.MissionType->WatchEvent;
  listener.AddResponse(this, &MissionManager::OnProgress);
  holder.SetActive(true);
  _eventListener = &listener;
  // SetStep runs again for each mission, but exchange returns false only the first time, so the
  // button is bound once.
  if (!std::exchange(_isClaimBound, true)) {
    _claimMiissionRewardButton->OnClick.Add(this, &MissionManager::OnClaimMissionRewardButtonClicked);
  }
}

void MissionManager::OnProgress(double amount) {
  // The count is not capped at the target; a surplus lasts until the claim clears it.
  Progress().TargetCount += amount;
  ViewStep();
}

void MissionManager::ViewStep() {
  if (!HasMissionLeft()) return;
  const MissionProgressData& progress = Progress();
  const MissionData& mission = CurrentMission();
  const double target = Target();
  // The index is shown from 1. The last argument is the same test that the claim makes, target
  // against count.
  _missionView->SetUP(Missions().GetDailyMissionCount(progress.MissionPatternIndex), progress.DailyMissionIndex + 1,
                      mission.MissionType->GetDescription(target), target, progress.TargetCount,
                      mission.RewardedGemAmount, target <= progress.TargetCount);
}

void MissionManager::UpdateMissionView() {
  if (!IsUnlocked() || Progress().IsFirst()) return;
  if (HasMissionLeft()) {
    SetStep();
  } else {
    ShowRow(false);
  }
}

void MissionManager::OnClaimMissionRewardButtonClicked() {
  if (!HasMissionLeft() || Target() > Progress().TargetCount) return;
  // Read before the index moves on, since CurrentMission would then give the next mission.
  const double reward = CurrentMission().RewardedGemAmount;
  MissionProgressData& progress = Progress();
  // A surplus is not carried over: 12 of 10 still starts the next mission at 0.
  progress.TargetCount = 0;
  ++progress.DailyMissionIndex;
  GetModel<ModelMissionProgress>().Save();
  // The index has already moved, so claiming the first mission raises 1.
  _clearMissionEvent->Raise(progress.DailyMissionIndex);
  _claimGemEvent->Raise(reward);
  // The claim pays in this frame; the gems reach the disk in the same commit as the claim.
  GetModel<ModelWalletDouble>().Save();
  if (_eventListener) _eventListener->GetNode().Destroy();
  // Cleared here because SetStep may not run, or may return early, and would otherwise leave a
  // handle to the destroyed listener.
  _eventListener = {};
  if (HasMissionLeft()) {
    SetStep();
  } else {
    ShowRow(false);
  }
}

void MissionManager::OnRankUp() {
  MissionProgressData& progress = Progress();
  // Ads watched so far survive a rank-up; other counts start over. The type is read before the
  // pattern changes below, because CurrentMission depends on the pattern.
  if (CurrentMission().MissionType.Get() != _missionTypeAd.Get()) progress.TargetCount = 0;
  if (GetModel<ModelPlayerDeck>().Data.SoldierGrade == 1) progress.MissionPatternIndex = kPatternOfSecondRank;
  // Asked after the switch, since the new pattern may hold another number of missions while
  // DailyMissionIndex stays.
  if (HasMissionLeft()) {
    SetStep();
  } else {
    ShowRow(false);
  }
}

// Changes only whether the row is seen; the listener and the count are left alone.
void MissionManager::OnModeChanged(ModeWQ mode) {
  ShowRow(mode == ModeWQ::Classic && IsUnlocked() && HasMissionLeft());
}

void MissionManager::ShowRow(bool isShown) { _missionView->GetNode().SetActive(isShown); }

}  // namespace vesk
