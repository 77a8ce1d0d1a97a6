#include "game/Scripts/Analytics/EventSenderWQ.h"

#include "analytics/AttributionConnect.h"
#include "engine/assets/Fields.h"
#include "game/Scripts/Ads/RewardedAdBtn.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/Models/Collection/ModelLevelOfGacha.h"
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"

namespace vesk {
namespace {

PlayerDeckData& ClassicDeck() { return GetModel<ModelPlayerDeck>().Data; }

/// The classic deck's mode, its rank and the story being played.
EventParams ClassicDeckProgress() {
  return {{"mode", EventSenderWQ::ModeName(ModeWQ::Classic)},
          {"rank", ClassicDeck().SoldierGrade},
          {"story", PlayModeManager::GetLevelOfStageData().Timeline}};
}

EventParams ClassicUpgrade(int level, const char* type) {
  return {{"mode", EventSenderWQ::ModeName(ModeWQ::Classic)},
          {"lv", level},
          {"type", std::string(type)},
          {"rank", ClassicDeck().SoldierGrade},
          {"story", PlayModeManager::GetLevelOfStageData().Timeline}};
}

}  // namespace

const EventNameVariants& EventSenderWQ::PlayerProgress() {
  static const EventNameVariants variants{{{"mode", ""}}, {{"mode", ""}, {"story", ""}, {"rank", ""}}};
  return variants;
}

void EventSenderWQ::Send(const std::string& customName, const std::string& mainName, const EventParams& parameters,
                         const EventNameVariants& variants) {
  EventTracking::TrackCustom(customName, parameters);
  EventTracking::TrackMainAnalytics(mainName, parameters, variants);
}

std::string EventSenderWQ::ModeName(ModeWQ mode) {
  switch (mode) {
    case ModeWQ::Classic: return "Classic";
    case ModeWQ::Race: return "Race";
    case ModeWQ::Event: return "Event";
  }
  return "";
}

EventParams EventSenderWQ::CurrentProgress() {
  const LevelOfStageData& progress = PlayModeManager::GetLevelOfStageData();
  return {{"mode", ModeName(PlayModeManager::GetPlayMode())},
          {"story", progress.Timeline},
          {"rank", PlayModeManager::GetPlayerDeckData().SoldierGrade},
          {"stage", progress.Battle}};
}

void EventSenderWQ::Describe(Fields& f) {
  f("onStartDungeon", _onStartDungeon);
  f("onLoseDungeon", _onLoseDungeon);
  f("onWinDungeon", _onWinDungeon);
  f("onStartBattle", _onStartBattle);
  f("onWinBattle", _onWinBattle);
  f("onLoseBattle", _onLoseBattle);
  f("onRetireBattle", _onRetireBattle);
  f("onTutorialComplete", _onTutorialComplete);
  f("onRewardedCustom", _onRewardedCustom);
  f("onClearMission", _onClearMission);
}

void EventSenderWQ::Started() {
  PlayerDeckData& classic = ClassicDeck();
  classic.OnRankUp.Add(this, &EventSenderWQ::OnRankUp);
  classic.OnLvOfCastleHPUp.Add(this, &EventSenderWQ::OnLvOfCastleHPUp);
  classic.OnLvOfEnergyChargeSpeedUp.Add(this, &EventSenderWQ::OnLvOfEnergyChargeSpeedUp);
  CardGachaManager::OnGacha1().Add(this, [this] { OnGacha("1"); });
  CardGachaManager::OnGacha10().Add(this, [this] { OnGacha("10"); });
  _onStartDungeon->AddResponse(this, &EventSenderWQ::OnStartDungeon);
  _onLoseDungeon->AddResponse(this, &EventSenderWQ::OnLoseDungeon);
  _onWinDungeon->AddResponse(this, &EventSenderWQ::OnWinDungeon);
  // Taken once: the mode is the classic one while the game scene starts.
  PlayModeManager::GetLevelOfStageData().OnTimelineChanged.Add(this, &EventSenderWQ::OnTimelineChanged);
  _onStartBattle->AddResponse(this, &EventSenderWQ::OnStartBattle);
  _onTutorialComplete->AddResponse(this, &EventSenderWQ::OnTutorialComplete);
  _onClearMission->AddResponse(this, &EventSenderWQ::OnClearMission);
  RuneProgressData& runes = GetModel<ModelRuneProgress>().Data;
  runes.OnLevelUp.Add(this, [](int id, int level) {
    static const EventNameVariants variants{{{"rune_id", ""}, {"lv", ""}}};
    Send("upgrade_rune", {{"rune_id", id}, {"lv", level}}, variants);
  });
  runes.OnReset.Add(this, [] { Send("reset_rune", {}); });
  _onRewardedCustom->AddResponse(this, &EventSenderWQ::OnRewardedCustom);
  _onWinBattle->AddResponse(this, &EventSenderWQ::OnWinBattle);
  _onLoseBattle->AddResponse(this, &EventSenderWQ::OnLoseBattle);
  _onRetireBattle->AddResponse(this, &EventSenderWQ::OnRetireBattle);
  for (const ModeWQ mode : {ModeWQ::Classic, ModeWQ::Race, ModeWQ::Event}) {
    PlayModeManager::GetPlayerDeckData(mode).OnUnlockSoldier.Add(
        this, [this, mode](int index) { OnUnlockSoldier(mode, index); });
  }
  RewardedAdBtn::OnAdFreeBtn().Add(this, &EventSenderWQ::OnAdFreeBtn);
}

void EventSenderWQ::OnRankUp() { Send(EVENT_RANK_UP, ClassicDeckProgress(), PlayerProgress()); }

void EventSenderWQ::OnLvOfCastleHPUp() {
  Send(EVENT_UPGRADE_DECK, "upgrade_deck_castle_hp", ClassicUpgrade(ClassicDeck().LvOfCastleHP, "castle_hp"),
       PlayerProgress());
}

void EventSenderWQ::OnLvOfEnergyChargeSpeedUp() {
  Send(EVENT_UPGRADE_DECK, "upgrade_deck_energy_charge_speed",
       ClassicUpgrade(ClassicDeck().LvOfEnergyChargeSpeed, "energy_charge_speed"), PlayerProgress());
}

void EventSenderWQ::OnGacha(const char* type) {
  const LevelOfGachaData& level = GetModel<ModelLevelOfGacha>().Data;
  // The main service tells the two draws apart by name, the others by the type alone.
  Send("draw_card", std::string("draw_card_") + type,
       {{"gacha_lv", level.Lv}, {"gacha_progress", level.Progress}, {"gacha_type", std::string(type)}});
}

EventParams EventSenderWQ::DungeonParams(const DungeonData& dungeon) {
  return {{"dungeon_id", dungeon.Id}, {"dungeon_lv", dungeon.Level}};
}

void EventSenderWQ::OnClearMission(int dailyCount) {
  static const EventNameVariants variants{{{"daily_count", ""}}};
  Send("mission_complete", {{"daily_count", dailyCount}}, variants);
}

const EventNameVariants& EventSenderWQ::DungeonVariants() {
  static const EventNameVariants variants{{{"dungeon_id", ""}, {"dungeon_lv", ""}}};
  return variants;
}

void EventSenderWQ::OnTimelineChanged() {
  AttributionConnect::SendCustomEvent("complete_story", GetModel<ModelLevelOfStage>().Data.Timeline);
}

void EventSenderWQ::OnTutorialComplete() {
  Send("tutorial_complete", {});
  AttributionConnect::SendCustomEvent("tutorial_complete");
}

void EventSenderWQ::OnRewardedCustom(const RewardCustomData& reward) {
  Send("rewarded_custom", {{"reward_name", reward.RewardName}, {"kind", reward.Kind}});
}

void EventSenderWQ::OnUnlockSoldier(ModeWQ mode, int index) {
  Send("unlock_soldier",
       {{"mode", ModeName(mode)},
        {"story", PlayModeManager::GetLevelOfStageData(mode).Timeline},
        {"rank", PlayModeManager::GetPlayerDeckData(mode).SoldierGrade},
        {"soldier_index", index}},
       PlayerProgress());
}

void EventSenderWQ::OnAdFreeBtn(const std::string& type) {
  Send("ad_free", {{"mode", ModeName(PlayModeManager::GetPlayMode())},
                   {"story", PlayModeManager::GetLevelOfStageData().Timeline},
                   {"rank", PlayModeManager::GetPlayerDeckData().SoldierGrade},
                   {"type", type}});
}

}  // namespace vesk
