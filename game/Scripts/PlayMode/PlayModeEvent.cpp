// The timed event, as `PlayModeManager` keeps it: its place in the rotation, its missions and its boosts.

#include "framework/Architecture/MasterData.h"
#include "framework/Events/Channels.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Decks/DeckInfo.h"
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Packs/PackCatalogue.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {
namespace {

EventProgressData& Event() { return GetModel<ModelEventProgress>().Data; }

std::string MissionDescription(const EventMissionInfo& mission, const StoryInfo& story) {
  if (mission.Type == EventMissionType::WinBattle) {
    // Battles count from 0 in the table and from 1 on screen, so a target of 4 reads as 5.
    return Localizer::Localize("event_mission_win_battle", mission.TargetValue1 + 1);
  }
  // The first target picks the deck and the second the soldier in it. A negative soldier index is
  // read as 0, and one past the end gives an empty name.
  const std::vector<SoldierData> soldiers = story.DeckList->GetDeckInfo(mission.TargetValue1).Soldiers();
  const std::size_t index = static_cast<std::size_t>(std::max(mission.TargetValue2, 0));
  return Localizer::Localize("event_mission_unlock", index < soldiers.size() ? soldiers[index].Name : std::string());
}

}  // namespace

const EventInfo& PlayModeManager::GetEventInfo() { return GetData<EventListInfo>().GetEventInfo(Event().EventIndex); }

bool PlayModeManager::IsJoinedEvent() { return Event().IsJoined; }

void PlayModeManager::JoinEvent() {
  if (Event().IsJoined) return;
  Event().Join();
  Models::Instance()->SaveAtEndOfFrame();
}

void PlayModeManager::EndEvent() {
  EventProgressData& event = Event();
  // The rotation moves on even if the player never joined. It does so before the mode changes, so
  // listeners of OnModeChanged that ask for the current event already get the next one.
  event.SetEventIndex(event.EventIndex + 1);
  if (event.IsJoined) {
    event.Leave();
    if (GetPlayMode() == ModeWQ::Event) BackToClassic();
  }
  // Must follow Leave, since SetEventTime does not move the window of a record that is still
  // joined.
  SetEventTime();
  Models::Instance()->SaveAtEndOfFrame();
}

// Only records the claim. It neither pays, saves nor looks for a duplicate, so the caller checks
// IsClaimedEventReward first, as EventMissionCompleter does, and asks for the save afterwards.
void PlayModeManager::ClaimEventReward(int index) { Event().ClaimedRewardIndexes.push_back(index); }

bool PlayModeManager::IsClaimedEventReward(int index) {
  return std::ranges::count(Event().ClaimedRewardIndexes, index) > 0;
}

bool PlayModeManager::IsActivatedBoost(int id) { return Event().IsActivatedBoost(id); }

std::vector<const EventBoostData*> PlayModeManager::GetPurchasableBoosts() { return Event().GetActivatedBoost(); }

const EventBoostData* PlayModeManager::GetEventBoostByIAP(IAPItemConsumableKind kind) {
  const PackDefinition* pack = GetData<PackCatalogue>().GetPack(kind);
  // Null when the kind has no pack in the catalogue, so callers must check.
  return pack ? GetData<EventBoostIAPInfo>().GetItemByIAPID(pack->Id()) : nullptr;
}

float PlayModeManager::GetEventBoostProductionSpeedUpRate() {
  // Rates add up rather than multiply: boosts of 0.5 and 0.25 give 0.75, and no boost gives 0.
  float total = 0;
  for (const EventBoostData* boost : GetPurchasableBoosts()) total += boost->ProductionSpeedRate;
  return total;
}

float PlayModeManager::GetEventBoostCoinAddRate() {
  float total = 0;
  for (const EventBoostData* boost : GetPurchasableBoosts()) total += boost->CashGainRate;
  return total;
}

std::vector<EventMissionListItemViewData> PlayModeManager::GetMissionRows() {
  const EventInfo& event = GetEventInfo();
  const SharedResources& shared = GetData<SharedResources>();
  std::vector<EventMissionListItemViewData> rows;
  // Rows must stay one to one with the missions, because EventMissionCompleter picks a row by its
  // mission's index. Leaving a mission out would show the wrong notice.
  for (int i = 0; i < std::ssize(event.Missions); ++i) {
    const EventMissionInfo& mission = event.Missions[i];
    rows.push_back({.Description = MissionDescription(mission, event.StoryInfo),
                    .RewardIcon = shared.GetCurrencyKindDoubleSprite(mission.RewardCurrency()),
                    .Reward = mission.RewardValue,
                    .IsClaimed = IsClaimedEventReward(i)});
  }
  return rows;
}

// A boost is the event's own: it lasts until the event is left. One that the store hands over while no event runs,
// as one bought in an event that has ended since, is kept for the next event that is joined.
void PlayModeManager::OnPackDelivered(const PackDefinition& pack) {
  const EventBoostData* boost = GetData<EventBoostIAPInfo>().GetItemByIAPID(pack.Id());
  // A delivered pack that has no entry in the boost table is not this handler's concern, and
  // nothing is saved for it.
  if (!boost) return;
  EventProgressData& event = Event();
  // An event that has finished but not yet been left is still joined, so both are checked;
  // otherwise the boost would go to an event that is already over.
  if (event.IsJoined && !event.IsFinished()) {
    event.AddIAPBoostID(boost->ID);
  } else {
    event.KeepIAPBoostForNext(boost->ID);
  }
  // Potions are paid at once in both cases, even when the boost itself waits for the next event.
  if (_ClaimEventIAPPotion && boost->PotionAmount > 0) _ClaimEventIAPPotion->Raise(boost->PotionAmount);
  // The grant and the goods reach the disk in one commit.
  Models::Instance()->SaveAtEndOfFrame();
}

}  // namespace vesk
