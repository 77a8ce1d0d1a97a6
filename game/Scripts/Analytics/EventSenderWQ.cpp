/*
 * Listens to decks, gachas, runes, the season pass, dungeons, battles and ad buttons, and turns
 * what they signal into analytics events. Started attaches the handlers once; each handler then
 * reads the live model data at the moment of the signal, builds the parameters and hands them to
 * Send. Send passes them to the custom services and to the main one, the latter with a list of
 * variants that name the parameters to split the event by. Two story and tutorial milestones also
 * go to AttributionConnect, one of them only there.
 */
#include "game/Scripts/Analytics/EventSenderWQ.h"

#include <algorithm>

#include "analytics/AttributionConnect.h"
#include "engine/assets/Fields.h"
#include "game/Scripts/Ads/RewardedAdBtn.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/Models/Collection/ModelLevelOfGacha.h"
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/PlayMode/RaceMemberProgress.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"
#include "game/Scripts/Progression/Skills/SkillGachaManager.h"
#include "game/SeasonPass/ModelSeasonPass.h"

namespace vesk {
namespace {

// These return references to the live model data, so a listener attached through them hears later
// changes, and a handler reads the values as they stand when it runs.
PlayerDeckData& ClassicDeck() { return GetModel<ModelPlayerDeck>().Data; }
RaceProgressData& Race() { return GetModel<ModelRaceProgress>().Data; }
SeasonPassData& SeasonPass() { return GetModel<ModelSeasonPass>().Data; }

/// The classic deck's mode, its rank and the story being played.
EventParams ClassicDeckProgress() {
  return {{"mode", EventSenderWQ::ModeName(ModeWQ::Classic)},
          {"rank", ClassicDeck().SoldierGrade},
          {"story", PlayModeManager::GetLevelOfStageData().Timeline}};
}

// The level is passed in because each upgrade has its own counter, while the rest of the
// parameters are the same for both classic upgrades.
EventParams ClassicUpgrade(int level, const char* type) {
  return {{"mode", EventSenderWQ::ModeName(ModeWQ::Classic)},
          {"lv", level},
          {"type", std::string(type)},
          {"rank", ClassicDeck().SoldierGrade},
          {"story", PlayModeManager::GetLevelOfStageData().Timeline}};
}

}  // namespace

const EventNameVariants& EventSenderWQ::PlayerProgress() {
  // The keys must match those in the parameters: a variant whose keys are not all there is not
  // sent. Renaming "story" in a handler, for example, would leave only the variant by mode.
  static const EventNameVariants variants{{{"mode", ""}}, {{"mode", ""}, {"story", ""}, {"rank", ""}}};
  return variants;
}

void EventSenderWQ::Send(const std::string& customName, const std::string& mainName, const EventParams& parameters,
                         const EventNameVariants& variants) {
  // Only the main call gets `variants`, so they change nothing in the custom event, while the
  // parameters are the same for both.
  EventTracking::TrackCustom(customName, parameters);
  EventTracking::TrackMainAnalytics(mainName, parameters, variants);
}

std::string EventSenderWQ::ModeName(ModeWQ mode) {
  switch (mode) {
    case ModeWQ::Classic: return "Classic";
    case ModeWQ::Race: return "Race";
    case ModeWQ::Event: return "Event";
  }
  // Reached only by a value outside the three cases above.
  return "";
}

// The values are read at the time of the call, so a battle event describes the progress as it
// stands when its signal arrives. If the stage has already moved on by then, the event carries the
// new one.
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

// The listener fields are used without a null test, so each one bound in Describe must be set
// before this runs. Running it a second time would attach the handlers again.
void EventSenderWQ::Started() {
  PlayerDeckData& classic = ClassicDeck();
  classic.OnRankUp.Add(this, &EventSenderWQ::OnRankUp);
  classic.OnLvOfCastleHPUp.Add(this, &EventSenderWQ::OnLvOfCastleHPUp);
  classic.OnLvOfEnergyChargeSpeedUp.Add(this, &EventSenderWQ::OnLvOfEnergyChargeSpeedUp);
  CardGachaManager::OnGacha1().Add(this, [this] { OnGacha("1"); });
  CardGachaManager::OnGacha10().Add(this, [this] { OnGacha("10"); });
  // Send is static, so these two capture nothing, and `this` serves only as the owner of the
  // subscription.
  SkillGachaManager::OnGacha1().Add(this, [] {
    Send("draw_skill", "draw_skill_1", {{"gacha_type", std::string("1")}});
  });
  SkillGachaManager::OnGacha10().Add(this, [] {
    Send("draw_skill", "draw_skill_10", {{"gacha_type", std::string("10")}});
  });
  _onStartDungeon->AddResponse(this, &EventSenderWQ::OnStartDungeon);
  _onLoseDungeon->AddResponse(this, &EventSenderWQ::OnLoseDungeon);
  _onWinDungeon->AddResponse(this, &EventSenderWQ::OnWinDungeon);
  // Taken once: the mode is the classic one while the game scene starts.
  PlayModeManager::GetLevelOfStageData().OnTimelineChanged.Add(this, &EventSenderWQ::OnTimelineChanged);
  _onStartBattle->AddResponse(this, &EventSenderWQ::OnStartBattle);
  _onTutorialComplete->AddResponse(this, &EventSenderWQ::OnTutorialComplete);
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
  _onClearMission->AddResponse(this, &EventSenderWQ::OnClearMission);
  // The race deck is reset in place when a race is joined or left, so these stay attached across races.
  PlayerDeckData& race = Race().PlayerUpgradeProgress;
  race.OnRankUp.Add(this, &EventSenderWQ::OnRaceRankUp);
  race.OnLvOfCastleHPUp.Add(this, &EventSenderWQ::OnRaceLvOfCastleHPUp);
  race.OnLvOfEnergyChargeSpeedUp.Add(this, &EventSenderWQ::OnRaceLvOfEnergyChargeSpeedUp);
  // This is tried once. If there is no manager at this moment, this sender hears of no race finish
  // later on.
  if (const Ref<PlayModeManager> modes = PlayModeManager::Instance()) {
    modes->OnRaceFinish.Add(this, &EventSenderWQ::OnRaceFinish);
  }
  SeasonPassData& pass = SeasonPass();
  pass.OnOpen.Add(this, [] { Send("season_pass_open", {}); });
  pass.OnGetKey.Add(this, &EventSenderWQ::OnSeasonPassGetKey);
  pass.OnRecive.Add(this, &EventSenderWQ::OnSeasonPassRecive);
  for (const ModeWQ mode : {ModeWQ::Classic, ModeWQ::Race, ModeWQ::Event}) {
    // Each mode has its own deck, so each gets its own listener. The mode is captured by value
    // because the signal carries only the soldier's index, and the loop variable is gone when it
    // is raised.
    PlayModeManager::GetPlayerDeckData(mode).OnUnlockSoldier.Add(
        this, [this, mode](int index) { OnUnlockSoldier(mode, index); });
  }
  RewardedAdBtn::OnAdFreeBtn().Add(this, &EventSenderWQ::OnAdFreeBtn);
}

void EventSenderWQ::OnRankUp() { Send(EVENT_RANK_UP, ClassicDeckProgress(), PlayerProgress()); }

void EventSenderWQ::OnLvOfCastleHPUp() {
  // Both kinds of upgrade share one custom event and differ there by "type", whereas the main
  // service gets a separate name for each kind.
  Send(EVENT_UPGRADE_DECK, "upgrade_deck_castle_hp", ClassicUpgrade(ClassicDeck().LvOfCastleHP, "castle_hp"),
       PlayerProgress());
}

void EventSenderWQ::OnLvOfEnergyChargeSpeedUp() {
  Send(EVENT_UPGRADE_DECK, "upgrade_deck_energy_charge_speed",
       ClassicUpgrade(ClassicDeck().LvOfEnergyChargeSpeed, "energy_charge_speed"), PlayerProgress());
}

// The three race deck events carry different parameters on purpose: the castle's carries the stage, the energy's
// does not, and the rank-up carries no rank.
void EventSenderWQ::OnRaceRankUp() {
  const LevelOfStageData& progress = Race().Progress;
  // Without a "rank" key the fuller variant of PlayerProgress does not apply, so the main service
  // hears only the plain event and the one by mode.
  Send(EVENT_RANK_UP, {{"mode", ModeName(ModeWQ::Race)}, {"story", progress.Timeline}, {"stage", progress.Battle}},
       PlayerProgress());
}

void EventSenderWQ::OnRaceLvOfCastleHPUp() {
  const RaceProgressData& race = Race();
  Send(EVENT_UPGRADE_DECK, "upgrade_deck_castle_hp",
       {{"mode", ModeName(ModeWQ::Race)},
        {"story", race.Progress.Timeline},
        {"stage", race.Progress.Battle},
        {"lv", race.PlayerUpgradeProgress.LvOfCastleHP},
        {"type", std::string("castle_hp")},
        {"rank", race.PlayerUpgradeProgress.SoldierGrade}},
       PlayerProgress());
}

void EventSenderWQ::OnRaceLvOfEnergyChargeSpeedUp() {
  const RaceProgressData& race = Race();
  Send(EVENT_UPGRADE_DECK, "upgrade_deck_energy_charge_speed",
       {{"mode", ModeName(ModeWQ::Race)},
        {"story", race.Progress.Timeline},
        {"lv", race.PlayerUpgradeProgress.LvOfEnergyChargeSpeed},
        {"type", std::string("energy_charge_speed")},
        {"rank", race.PlayerUpgradeProgress.SoldierGrade}},
       PlayerProgress());
}

void EventSenderWQ::OnRaceFinish(const std::vector<RaceMemberProgress>& field) {
  const auto me = std::ranges::find_if(field, &RaceMemberProgress::IsMe);
  // A field without the player's own entry sends nothing.
  if (me == field.end()) return;
  // "battle" carries the deck rank of the player's entry; the labels are the main service's words for the three.
  static const EventNameVariants variants{{{"story", "Story"}, {"rank", "Rank"}, {"battle", "Battle"}}};
  // The place is the position in `field` plus one, so an entry at index 2 is sent as rank 3. The
  // order of `field` therefore decides the value, and it must arrive sorted by result.
  Send(EVENT_RACE_FINISH,
       {{"rank", static_cast<int>(me - field.begin()) + 1}, {"story", me->Story}, {"battle", me->Rank}}, variants);
}

void EventSenderWQ::OnSeasonPassGetKey() {
  const SeasonPassData& pass = SeasonPass();
  Send("season_pass_key", {{"key_count", pass.KeyCount}, {"key_all", pass.KeyCountAll}}, PlayerProgress());
}

// Heard before the claim is applied, so the level is the one the cell was claimed at.
void EventSenderWQ::OnSeasonPassRecive(int cell) {
  Send("season_pass_recive", {{"reward_index", cell}, {"reward_count", SeasonPass().RewardCount}}, PlayerProgress());
}

// `type` ends up both in the main name and in a parameter: "10" gives the custom event
// "draw_card", the main event "draw_card_10" and a gacha_type of "10".
void EventSenderWQ::OnGacha(const char* type) {
  const LevelOfGachaData& level = GetModel<ModelLevelOfGacha>().Data;
  // The main service tells the two draws apart by name, the others by the type alone.
  Send("draw_card", std::string("draw_card_") + type,
       {{"gacha_lv", level.Lv}, {"gacha_progress", level.Progress}, {"gacha_type", std::string(type)}});
}

EventParams EventSenderWQ::DungeonParams(const DungeonData& dungeon) {
  // These keys must stay the same as those in DungeonVariants, or the main service loses the
  // variant for the three dungeon outcomes.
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
  // The handler receives no value, so the story is read back from the stage model. This event
  // skips Send and goes to the attribution service alone.
  AttributionConnect::SendCustomEvent("complete_story", GetModel<ModelLevelOfStage>().Data.Timeline);
}

void EventSenderWQ::OnTutorialComplete() {
  // The one event here that goes out both through Send and to the attribution service.
  Send("tutorial_complete", {});
  AttributionConnect::SendCustomEvent("tutorial_complete");
}

void EventSenderWQ::OnRewardedCustom(const RewardCustomData& reward) {
  Send("rewarded_custom", {{"reward_name", reward.RewardName}, {"kind", reward.Kind}});
}

// Story and rank are looked up by the given mode and not by the one being played, so they belong
// to the deck that unlocked the soldier.
void EventSenderWQ::OnUnlockSoldier(ModeWQ mode, int index) {
  Send("unlock_soldier",
       {{"mode", ModeName(mode)},
        {"story", PlayModeManager::GetLevelOfStageData(mode).Timeline},
        {"rank", PlayModeManager::GetPlayerDeckData(mode).SoldierGrade},
        {"soldier_index", index}},
       PlayerProgress());
}

void EventSenderWQ::OnAdFreeBtn(const std::string& type) {
  // Unlike the soldier unlock, this takes the mode being played, since the signal tells only which
  // kind of button was used.
  Send("ad_free", {{"mode", ModeName(PlayModeManager::GetPlayMode())},
                   {"story", PlayModeManager::GetLevelOfStageData().Timeline},
                   {"rank", PlayModeManager::GetPlayerDeckData().SoldierGrade},
                   {"type", type}});
}

}  // namespace vesk
