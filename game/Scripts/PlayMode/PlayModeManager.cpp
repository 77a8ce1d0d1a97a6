#include "game/Scripts/PlayMode/PlayModeManager.h"

#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"

namespace vesk {
namespace {

/// Null for the classic mode.
TimedModeProgress* TimedProgressOf(ModeWQ mode) {
  if (mode == ModeWQ::Race) return &GetModel<ModelRaceProgress>().Data;
  if (mode == ModeWQ::Event) return &GetModel<ModelEventProgress>().Data;
  return nullptr;
}

}  // namespace

LevelOfStageData& PlayModeManager::GetLevelOfStageData(ModeWQ mode) {
  TimedModeProgress* timed = TimedProgressOf(mode);
  return timed ? timed->Progress : GetModel<ModelLevelOfStage>().Data;
}

PlayerDeckData& PlayModeManager::GetPlayerDeckData(ModeWQ mode) {
  TimedModeProgress* timed = TimedProgressOf(mode);
  return timed ? timed->PlayerUpgradeProgress : GetModel<ModelPlayerDeck>().Data;
}

const StoryInfo& PlayModeManager::GetStoryInfo() { return GetStoryInfo(GetLevelOfStageData().Timeline); }

const StoryInfo& PlayModeManager::GetStoryInfo(int index) {
  if (GetPlayMode() != ModeWQ::Event) return GetData<StoryListInfo>().GetStoryInfo(index);
  return GetData<EventListInfo>().GetEventInfo(GetModel<ModelEventProgress>().Data.EventIndex).StoryInfo;
}

bool PlayModeManager::HasStory(int index) {
  return GetPlayMode() == ModeWQ::Event ? index == 0 : GetData<StoryListInfo>().HasStory(index, /*loopable=*/true);
}

CurrencyKindDouble PlayModeManager::GetCurrencyKindDouble() {
  switch (GetPlayMode()) {
    case ModeWQ::Race: return CurrencyKindDouble::RaceCash;
    case ModeWQ::Event: return CurrencyKindDouble::EventCash;
    default: return CurrencyKindDouble::Cash;
  }
}

double PlayModeManager::GetCash() { return GetModel<ModelWalletDouble>().GetCount(GetCurrencyKindDouble()); }

void PlayModeManager::SetPlayMode(ModeWQ mode) {
  GetModel<ModelMode>().Data.Mode = mode;
  OnModeChanged.Raise(mode);
}

void PlayModeManager::BackToClassic() {
  if (GetPlayMode() != ModeWQ::Classic) SetPlayMode(ModeWQ::Classic);
}

}  // namespace vesk
