/*
 * Changes models and raises channels as the game would, then compares what each analytics service
 * was sent. The main service gets the full event, often followed by variants whose names add the
 * mode and then the story and rank. The other services get one shared name for each change, and a
 * story's end goes to attribution. Recorders stand in for all the services. The main one is
 * emptied by Take, while the others keep their lines for the whole test.
 */
#include "game/Scripts/Analytics/EventSenderWQ.h"

#include "engine/assets/Assets.h"
#include "game/Scripts/Ads/RewardedAdBtn.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/Models/Collection/ModelLevelOfGacha.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/PlayMode/RaceMemberProgress.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"
#include "game/Scripts/Progression/Skills/SkillGachaManager.h"
#include "game/SeasonPass/ModelSeasonPass.h"
#include "tests/support/ModelsTest.h"
#include "tests/support/RecordedServices.h"

namespace vesk {
namespace {

using Names = std::vector<std::string>;

class EventSenderWQTest : public ModelsTest {
 protected:
  EventSenderWQTest() {
    LoadScene(R"(<node><node name="modes"><PlayModeManager/></node>
                   <node template="managers/game-analytics"/></node>)");
    // Lets the scene run a frame, so the senders are listening before a test makes its first
    // change.
    Frames();
  }

  /// What the main service heard since the last call.
  std::vector<MainEvent> Take() { return std::exchange(recorded.main->events, {}); }

  // Keeps the order of sending, so comparing names also shows that the variants follow their base
  // event.
  static Names NamesOf(const std::vector<MainEvent>& events) {
    Names names;
    for (const MainEvent& event : events) names.push_back(event.name);
    return names;
  }

  // As a member it is built before the constructor's body runs, so the recorders are in place when
  // the scene loads.
  RecordedServices recorded;
};

TEST_F(EventSenderWQTest, DeckChangesCarryExactlyTheirParametersInOrder) {
  PlayerDeckData& deck = GetModel<ModelPlayerDeck>().Data;
  // Written straight into the data, which sends nothing. The events that follow only pick it up as
  // their story.
  GetModel<ModelLevelOfStage>().Data.Timeline = 2;
  deck.SetRank(1);
  deck.LvOfCastleHPUp();
  deck.LvOfEnergyChargeSpeedUp();
  deck.LvOfEnergyChargeSpeedUp();
  const std::vector<MainEvent> events = Take();
  // The two numbers at the end are story and rank. The second energy upgrade shows it: its level
  // is 2, yet its name still ends in 2_1.
  EXPECT_EQ(NamesOf(events),
            (Names{"rank_up", "rank_up_Classic", "rank_up_Classic_2_1", "upgrade_deck_castle_hp",
                   "upgrade_deck_castle_hp_Classic", "upgrade_deck_castle_hp_Classic_2_1",
                   "upgrade_deck_energy_charge_speed", "upgrade_deck_energy_charge_speed_Classic",
                   "upgrade_deck_energy_charge_speed_Classic_2_1", "upgrade_deck_energy_charge_speed",
                   "upgrade_deck_energy_charge_speed_Classic", "upgrade_deck_energy_charge_speed_Classic_2_1"}));
  EXPECT_EQ(events[0].parameters, (platform::AnalyticsParameters{{"mode", "Classic"}, {"rank", 1}, {"story", 2}}));
  EXPECT_EQ(events[3].parameters,
            (platform::AnalyticsParameters{
                {"mode", "Classic"}, {"lv", 1}, {"type", "castle_hp"}, {"rank", 1}, {"story", 2}}));
  EXPECT_EQ(events.back().parameters,
            (platform::AnalyticsParameters{
                {"mode", "Classic"}, {"lv", 2}, {"type", "energy_charge_speed"}, {"rank", 1}, {"story", 2}}));
  // The other two services hear the shared name once for each change.
  EXPECT_EQ(recorded.third->lines,
            (Names{"custom rank_up 3", "custom upgrade_deck 5", "custom upgrade_deck 5", "custom upgrade_deck 5"}));
}

TEST_F(EventSenderWQTest, AnUnlockInAnyModeNamesThatModeAndItsProgress) {
  GetModel<ModelRaceProgress>().Data.Progress.Timeline = 1;
  // The play mode is never switched here, so the mode in the event comes from the deck that
  // changed and not from the mode being played.
  PlayModeManager::GetPlayerDeckData(ModeWQ::Race).UnlockSoldier(2);
  const std::vector<MainEvent> events = Take();
  EXPECT_EQ(NamesOf(events), (Names{"unlock_soldier", "unlock_soldier_Race", "unlock_soldier_Race_1_0"}));
  EXPECT_EQ(events[0].parameters,
            (platform::AnalyticsParameters{{"mode", "Race"}, {"story", 1}, {"rank", 0}, {"soldier_index", 2}}));
}

TEST_F(EventSenderWQTest, RaceDeckChangesCarryTheRaceProgressEachWithItsOwnParameters) {
  RaceProgressData& race = GetModel<ModelRaceProgress>().Data;
  race.Progress.Timeline = 1;
  race.Progress.Battle = 4;
  PlayerDeckData& deck = race.PlayerUpgradeProgress;
  // Sets up levels 5 and 2, whose events the Take below throws away. The two upgrades after it
  // then carry levels 3 and 6, which could not be mixed up with each other or with a first
  // upgrade.
  for (int i = 0; i < 5; ++i) deck.LvOfCastleHPUp();
  deck.LvOfEnergyChargeSpeedUp();
  deck.LvOfEnergyChargeSpeedUp();
  Take();
  deck.LvOfEnergyChargeSpeedUp();
  deck.LvOfCastleHPUp();
  deck.RankUp();
  const std::vector<MainEvent> events = Take();
  // A rank_up made by RankUp carries no rank, so it stops at the variant with the mode. Each
  // upgrade has a rank and gets the third name as well, which ends in rank 0 and not in battle 4.
  ASSERT_EQ(NamesOf(events),
            (Names{"upgrade_deck_energy_charge_speed", "upgrade_deck_energy_charge_speed_Race",
                   "upgrade_deck_energy_charge_speed_Race_1_0", "upgrade_deck_castle_hp", "upgrade_deck_castle_hp_Race",
                   "upgrade_deck_castle_hp_Race_1_0", "rank_up", "rank_up_Race"}));
  EXPECT_EQ(events[0].parameters,
            (platform::AnalyticsParameters{
                {"mode", "Race"}, {"story", 1}, {"lv", 3}, {"type", "energy_charge_speed"}, {"rank", 0}}));
  // Only the castle's upgrade carries the stage, the energy's does not. The lists are compared
  // whole, so a parameter too many fails as much as one missing.
  EXPECT_EQ(events[3].parameters,
            (platform::AnalyticsParameters{
                {"mode", "Race"}, {"story", 1}, {"stage", 4}, {"lv", 6}, {"type", "castle_hp"}, {"rank", 0}}));
  EXPECT_EQ(events[6].parameters, (platform::AnalyticsParameters{{"mode", "Race"}, {"story", 1}, {"stage", 4}}));
  // The classic deck is not the race's.
  EXPECT_EQ(GetModel<ModelPlayerDeck>().Data.LvOfCastleHP, 0);
}

TEST_F(EventSenderWQTest, ARaceFinishNamesThePlayersPlaceStoryAndRankAndAFieldWithoutThePlayerSendsNothing) {
  std::vector<RaceMemberProgress> field(4);
  // Another member's story, different from the player's, so an event that took the first member
  // instead would show it.
  field[0].Story = 9;
  field[1] = {.IsMe = true, .Story = 4, .Rank = 1};
  PlayModeManager::Instance()->OnRaceFinish.Raise(field);
  const std::vector<MainEvent> events = Take();
  // Place and battle count from 0 in the data and from 1 in the event: Rank 1 is sent as 2, and
  // the untouched battle as 1. The story is sent as it is.
  ASSERT_EQ(NamesOf(events), (Names{"race_finish", "race_finish_Story_4_Rank_2_Battle_1"}));
  EXPECT_EQ(events[0].parameters, (platform::AnalyticsParameters{{"rank", 2}, {"story", 4}, {"battle", 1}}));

  // Without a member marked as the player there is no place to report, so the finish sends
  // nothing.
  field[1].IsMe = false;
  PlayModeManager::Instance()->OnRaceFinish.Raise(field);
  EXPECT_TRUE(Take().empty());
}

TEST_F(EventSenderWQTest, TheSeasonPassSendsItsOpeningKeysAndClaimsWithTheLevelBeforeTheClaim) {
  SeasonPassData& pass = GetModel<ModelSeasonPass>().Data;
  pass.KeyCount = 2;
  pass.KeyCountAll = 7;
  pass.RewardCount = 3;
  pass.OnOpen.Raise();
  pass.UpdatePreViewKeyCount();
  // A claim from the pass is sent with 100 added to its index, so 3 becomes 103, while a free one
  // keeps its own. This tells the two rows of rewards apart under one event name.
  pass.RecivePass(3);
  pass.ReciveFree(1);
  const std::vector<MainEvent> events = Take();
  // They carry no mode, so the progress variants add nothing.
  ASSERT_EQ(NamesOf(events),
            (Names{"season_pass_open", "season_pass_key", "season_pass_recive", "season_pass_recive"}));
  EXPECT_EQ(events[1].parameters, (platform::AnalyticsParameters{{"key_count", 2}, {"key_all", 7}}));
  EXPECT_EQ(events[2].parameters, (platform::AnalyticsParameters{{"reward_index", 103}, {"reward_count", 3}}));
  EXPECT_EQ(events[3].parameters, (platform::AnalyticsParameters{{"reward_index", 1}, {"reward_count", 3}}));
  // The number in these lines is how many parameters were sent, here reward_index and
  // reward_count.
  EXPECT_EQ(recorded.third->lines.back(), "custom season_pass_recive 2");
}

TEST_F(EventSenderWQTest, CardAndSkillDrawsShareOneCustomNameAndAreToldApartByTheMainName) {
  LevelOfGachaData& level = GetModel<ModelLevelOfGacha>().Data;
  level.Lv = 2;
  level.Progress = 7;
  CardGachaManager::OnGacha1().Raise();
  // The channel only reports the draw and moves no progress, so the test sets the value the second
  // event has to carry.
  level.Progress = 17;
  CardGachaManager::OnGacha10().Raise();
  const std::vector<MainEvent> events = Take();
  // The number of draws is part of the main name, while the second service gets draw_card for both
  // and tells them apart by gacha_type.
  ASSERT_EQ(NamesOf(events), (Names{"draw_card_1", "draw_card_10"}));
  EXPECT_EQ(events[0].parameters,
            (platform::AnalyticsParameters{{"gacha_lv", 2}, {"gacha_progress", 7}, {"gacha_type", "1"}}));
  EXPECT_EQ(events[1].parameters,
            (platform::AnalyticsParameters{{"gacha_lv", 2}, {"gacha_progress", 17}, {"gacha_type", "10"}}));
  EXPECT_EQ(recorded.second->lines, (Names{"custom draw_card gacha_lv=2;gacha_progress=7;gacha_type=1;",
                                           "custom draw_card gacha_lv=2;gacha_progress=17;gacha_type=10;"}));

  // Skill draws carry the type alone.
  SkillGachaManager::OnGacha10().Raise();
  SkillGachaManager::OnGacha1().Raise();
  const std::vector<MainEvent> skills = Take();
  ASSERT_EQ(NamesOf(skills), (Names{"draw_skill_10", "draw_skill_1"}));
  EXPECT_EQ(skills[0].parameters, (platform::AnalyticsParameters{{"gacha_type", "10"}}));
  EXPECT_EQ(recorded.second->lines.back(), "custom draw_skill gacha_type=1;");
}

TEST_F(EventSenderWQTest, EachDungeonOutcomeNamesTheDungeonAndItsLevel) {
  const struct {
    const char* channel;
    const char* event;
  } rows[] = {{"start", "start_dungeon"}, {"lose", "lose_dungeon"}, {"win", "win_dungeon"}};
  for (const auto& row : rows) {
    // Raises the shared channel asset by its path, with no dungeon running. The pair is the
    // dungeon's id and its level, in the order in which they end the name: _3_12.
    Assets::Get().Load<GameEventDungeonData>(std::string("channels/dungeon/") + row.channel).Raise({3, 12});
    // Emptied on each pass, so every outcome is compared with its own two events alone.
    const std::vector<MainEvent> events = Take();
    const std::string name = row.event;
    ASSERT_EQ(NamesOf(events), (Names{name, name + "_3_12"})) << row.channel;
    EXPECT_EQ(events[1].parameters, (platform::AnalyticsParameters{{"dungeon_id", 3}, {"dungeon_lv", 12}}));
    EXPECT_EQ(recorded.third->lines.back(), "custom " + name + " 2") << row.channel;
  }
}

TEST_F(EventSenderWQTest, RewardsAndFreeButtonsAreSentAndANewStoryGoesToAttribution) {
  RewardedAdBtn::OnAdFreeBtn().Raise("result");
  Assets::Get().Load<GameEventRewardCustom>("channels/ads/rewardCustom").Raise({"energy", "Rewarded"});
  const std::vector<MainEvent> events = Take();
  // Although ad_free carries mode, story and rank, it is sent under its plain name alone.
  ASSERT_EQ(NamesOf(events), (Names{"ad_free", "rewarded_custom"}));
  EXPECT_EQ(events[0].parameters,
            (platform::AnalyticsParameters{{"mode", "Classic"}, {"story", 0}, {"rank", 0}, {"type", "result"}}));
  EXPECT_EQ(events[1].parameters, (platform::AnalyticsParameters{{"reward_name", "energy"}, {"kind", "Rewarded"}}));

  GetModel<ModelLevelOfStage>().Data.NextTimeline();
  // The story starts at 0 here, so moving on once completes story 1.
  EXPECT_EQ(recorded.attribution->lines, Names{"complete_story 1"});
}

}  // namespace
}  // namespace vesk
