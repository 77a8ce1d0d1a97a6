/*
 * Checks the models that save settings, versions, counters and level order, mainly what survives a
 * relaunch and which stored values are refused as damage. Tests change a model, relaunch the
 * models over the same storage and read them again, or put raw JSON in place of a saved value and
 * ask whether reading it reports damage. Counter tests also listen to the events that the user
 * data raises.
 */
#include <limits>

#include "engine/assets/Assets.h"
#include "framework/Ad/AdCallBacks.h"
#include "framework/Ad/ModelAdWatchData.h"
#include "framework/Architecture/Models/Common/ModelOtherSaveData.h"
#include "framework/Architecture/Models/Common/ModelSoundActive.h"
#include "framework/Architecture/Models/Common/ModelVersion.h"
#include "framework/Architecture/Models/Common/ModelVibrationActive.h"
#include "framework/Architecture/Models/Levels/ModelLevelOrder.h"
#include "framework/Architecture/Models/Levels/ModelLevelPlayData.h"
#include "framework/CloudSave/CloudSaveManager.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using CommonModelsTest = ModelsTest;

TEST(VersionSaveTest, FoldsWholePartsAndRejectsAllElse) {
  EXPECT_EQ(VersionSave::GetVersionNum("12"), 12);
  EXPECT_EQ(VersionSave::GetVersionNum("4.5"), 405);
  // Each further part multiplies by 100: (1 * 100 + 2) * 100 + 3 = 10203. The result depends on
  // how many parts there are, so "12" is 12 and not 120000.
  EXPECT_EQ(VersionSave::GetVersionNum("1.2.3"), 10203);
  // Six parts of 99 would fold to 999999999999, which no 32-bit int can hold, so that text is
  // refused and not wrapped. A sign is refused in any part.
  for (const char* text : {"", "1.", "1..2", "1.x", "1.0-beta", "99.99.99.99.99.99", "-1.0.0", "1.-5.0"}) {
    EXPECT_THROW(VersionSave::GetVersionNum(text), DataError) << text;
  }
}

TEST_F(CommonModelsTest, ThePreviousVersionIsKnownOnlyInTheRunOfTheUpgrade) {
  EXPECT_TRUE(GetModel<ModelVersion>().IsFirst());
  EXPECT_EQ(GetModel<ModelVersion>().LoadVersion(), -1);
  // Plays the part of an older build. The next launch reports 404 as the previous version and
  // stores its own, so the launch after that sees only the current one.
  VersionSave::Save("4.4");
  RelaunchModels();
  EXPECT_FALSE(GetModel<ModelVersion>().IsFirst());
  EXPECT_EQ(GetModel<ModelVersion>().LoadVersion(), 404);
  RelaunchModels();
  EXPECT_EQ(GetModel<ModelVersion>().LoadVersion(), VersionSave::NowVersion());
}

TEST_F(CommonModelsTest, AMalformedStoredVersionCountsAsDamageAndDoesNotStopTheLaunch) {
  // The sound state, with launch at 1, has to be written before the bad one, so that there is
  // something good to fall back on.
  GetModel<ModelOtherSaveData>().SetData("launch", 1);
  RelaunchModels();
  Frames();
  GetModel<ModelOtherSaveData>().SetData("launch", 2);
  // The malformed version is saved together with launch at 2, so refusing it gives up that 2 as
  // well.
  VersionSave::Save("1.x");
  GetModel<ModelOtherSaveData>().Save();
  Frames();
  KillAndLaunch();
  LoadModels();
  Frames();

  // The models are loaded once more before the check, so the value comes from storage after the
  // damage was met. It is the 1 of the earlier save.
  LoadModels();
  EXPECT_EQ(GetModel<ModelOtherSaveData>().GetData("launch", 0), 1) << "the spare copy has taken its place";
  EXPECT_THAT(LogText(), testing::HasSubstr("VERSION_SAVE"));
}

TEST_F(CommonModelsTest, AMalformedVersionInTheCloudNeverReachesTheSaveFile) {
  Preferences::SetInt("CloudSaveKey", 1);
  CloudData::Instance().SaveCloud(VersionSave::versionSaveKey, std::string("one"));
  // The text is parsed before it is stored: CloudLoad throws on "one", and the version read below
  // is still 1.0.0.
  EXPECT_THROW(GetModel<ModelVersion>().CloudLoad(), DataError);
  EXPECT_EQ(CloudData::Instance().Load(VersionSave::versionSaveKey, std::string()), "1.0.0");
}

TEST_F(CommonModelsTest, SettingsAnnounceOnlyChangesAndAreKeptWithTheBag) {
  int changes = 0;
  auto& sound = GetModel<ModelSoundActive>();
  sound.OnValueChangedBGM.Add([&changes] { ++changes; });
  sound.SetActiveBGM(false);
  // Setting the same value again must stay silent, which keeps the count at 1.
  sound.SetActiveBGM(false);
  EXPECT_EQ(changes, 1);
  GetModel<ModelOtherSaveData>().SetData("seen", true);

  RelaunchModels();
  EXPECT_EQ(GetModel<ModelSoundActive>().ActiveStateBGM(), SoundState::Off);
  // No one chose a setting for effects, and loading the models alone does not switch it on, so it
  // stays NotSelected.
  EXPECT_EQ(GetModel<ModelSoundActive>().ActiveStateSE(), SoundState::NotSelected);
  EXPECT_TRUE(GetModel<ModelOtherSaveData>().GetData("seen", false));
  EXPECT_EQ(GetModel<ModelOtherSaveData>().GetData("unknown", 7), 7);
}

TEST_F(CommonModelsTest, APreferenceThatNoFlagSettingOrMomentCouldHoldIsDamage) {
  // For settings whose own loading already checks the stored value, so no further read is needed
  // to find the damage.
  const auto nothing = [] {};
  const auto hold = [] { CloudSaveManager::IsCloudHold(); };
  const auto nextView = [] { Preferences::GetTime("NEXT_PURCHASE_VIEW_TIME"); };
  const struct {
    std::function<void()> read;
    std::string_view key;
    // Raw JSON as it would stand in the store, so the quotes matter: 1 is a valid flag, but "1" is
    // a text and counts as damage.
    const char* stored;
    bool isDamage;
  } cases[] = {
      {hold, CloudSaveManager::CLOUD_HOLD, "1", false},
      {hold, CloudSaveManager::CLOUD_HOLD, "2", true},
      {hold, CloudSaveManager::CLOUD_HOLD, "-1", true},
      {hold, CloudSaveManager::CLOUD_HOLD, R"("1")", true},
      {nothing, ModelSoundActive::SAVE_KEY_BGM, "2", false},
      {nothing, ModelSoundActive::SAVE_KEY_SE, "3", true},
      {nothing, ModelVibrationActive::SAVE_KEY, "-2147483648", true},
      {nextView, "NEXT_PURCHASE_VIEW_TIME", R"("2027-01-05T09:00:00")", false},
      {nextView, "NEXT_PURCHASE_VIEW_TIME", R"("x")", true},
      {nextView, "NEXT_PURCHASE_VIEW_TIME", "7", true},
  };
  for (const auto& [read, key, stored, isDamage] : cases) {
    EXPECT_EQ(IsDamageTo(read, key, stored, platform::Store::Preferences), isDamage) << key << " " << stored;
  }
}

TEST_F(CommonModelsTest, ASavedTallyBelowNoughtOrPastItsTopIsDamage) {
  // The highest tally allowed is 1000000000: that session number is accepted, and 1000000001
  // rewards are refused. The bounds hold inside nested maps too, and a number written as text is
  // damage even when its value would fit.
  const DamageCase cases[] = {
      {IsDamage<UserProperty>,
       R"({"SessionNumber": 1000000000, "UserLoyalty": 0, "UserLtvIAA": 0.25, "InterCounts": {"retire": 3},
           "LevelDatas": {"-9999": {"StartCount": 40, "UsedItemCounts": {"key": 2}}}})",
       false},
      {IsDamage<UserProperty>, R"({"LevelDatas": {"-9999": {"StartCount": -1}}})", true},
      {IsDamage<UserProperty>, R"({"LevelDatas": {"-9999": {"StartCount": 2147483647}}})", true},
      {IsDamage<UserProperty>, R"({"LevelDatas": {"-9999": {"UsedItemCounts": {"key": -2147483648}}}})", true},
      {IsDamage<UserProperty>, R"({"SessionNumber": -1})", true},
      {IsDamage<UserProperty>, R"({"RewardCounts": {"gems": 1000000001}})", true},
      {IsDamage<UserProperty>, R"({"UsedCurrencyInGameAmount": -1})", true},
      {IsDamage<UserProperty>, R"({"UserLtvIAA": "nan"})", true},
      {IsDamage<UserProperty>, R"({"UserLoyalty": 5})", true},
      {IsDamage<UserProperty>, R"({"SegmentID": 7})", true},
      {IsDamage<LevelSaveData>, R"({"LevelID": 3, "ClearedCount": 12})", false},
      {IsDamage<LevelSaveData>, R"({"RetireCount": -1})", true},
      {IsDamage<Tallies<std::string>>, R"({"inter": 61, "reward_gems": 0})", false},
      {IsDamage<Tallies<std::string>>, R"({"inter": -1})", true},
      {IsDamage<Tallies<std::string>>, R"({"inter": "61"})", true},
  };
  ExpectDamage(cases);

  UserProperty user;
  // Counting up must stop at the bound, or the next save would hold a value that the next load
  // refuses.
  user.SessionNumber = kMostTally;
  user.AddSessionCount();
  UserProperty::AddAmount(user.UserLtvIAA, std::numeric_limits<double>::max());
  // The sum of two largest doubles would be infinity; it has to stay at the largest finite one.
  UserProperty::AddAmount(user.UserLtvIAA, std::numeric_limits<double>::max());
  EXPECT_EQ(user.SessionNumber, kMostTally);
  EXPECT_EQ(user.UserLtvIAA, std::numeric_limits<double>::max());
}

TEST_F(CommonModelsTest, UserCountersRestartWithTheirSessionOrDay) {
  std::vector<UserPropertyEvent> events;
  UserProperty::OnEvent().Add([&events](const UserPropertyEvent& event) { events.push_back(event); });
  UserProperty& user = GetModel<ModelUserProperty>().Data;
  // One round of each counter. The order matters, as the events are later picked by index: 1 is
  // the reward and 3 the currency.
  const auto play = [&user] {
    user.AddStartCount("002_004");
    user.AddRewardCount("energy");
    user.AddUsedItemCount("AdSkipTicket", 3);
    user.AddUsedCurrencyInGame(250);
  };
  // One round is played in session 1, one after the day changes, and one after the session
  // changes. At the end the total is 3 rounds, the session 1 and the day 2. With 3 items a round
  // that is 9, 3 and 6, and with 250 in currency 750, 250 and 500.
  user.AddSessionCount();
  play();
  user.AddDayCount();
  play();
  user.AddSessionCount();
  // Only the events of the last round are compared.
  events.clear();
  play();

  std::vector<std::tuple<std::string, int, int, int>> counts;
  for (const auto& event : events) counts.emplace_back(event.Name, event.Total, event.CurrentSession, event.CurrentDay);
  const decltype(counts) expected = {{"START_COUNT", 3, 1, 2},
                                     {"REWARD_COUNT", 3, 1, 2},
                                     {"USED_ITEM_COUNT", 9, 3, 6},
                                     {"USED_CURRENCY_IN_GAME_COUNT", 3, 1, 2}};
  // An assertion and not an expectation, because the lines below index into the events and would
  // read past the end if some were missing.
  ASSERT_EQ(counts, expected);
  EXPECT_EQ(events[1].SpecificKeyValues, (EventParams{{"reward_name", "energy"}, {"specific_reward_count", 3}}));
  EXPECT_EQ(events[3].SpecificKeyValues,
            (EventParams{{"total_amount", 750.0}, {"current_session_amount", 250.0}, {"current_day_amount", 500.0}}));

  RelaunchModels();
  EXPECT_EQ(ModelUserProperty::GetBattleCount(), 3);
  // The first session had two rounds, one on each side of the day change, and the third does not
  // add to it.
  EXPECT_EQ(GetModel<ModelUserProperty>().Data.StartCountFirstSession, 2);
  EXPECT_EQ(GetModel<ModelUserProperty>().Data.GetStartCount("002_004"), 3);
}

TEST_F(CommonModelsTest, EachAdCountsOnceEvenAfterItsCounterIsGone) {
  LoadScene(R"(<node name="counter"><AdWatchCounter/></node>)");
  Frames();
  // Replaces the scene that held the counter. Adverts must still be counted, and just once each.
  LoadScene("");
  AdCallBacks::Rewarded().OnReceivedReward.Raise("gems", 5);
  AdCallBacks::Rewarded().OnReceivedReward.Raise("energy", 1);
  AdCallBacks::Interstitial().OnClosed.Raise("result");
  // Rewards are counted in total and by name, while the interstitial adds only to "inter" and
  // leaves out its name, "result".
  EXPECT_EQ(ToJson(GetModel<ModelAdWatchData>().Data), R"({"reward":2,"reward_gems":1,"reward_energy":1,"inter":1})");
}

// The smallest level that can be created. It has to be registered before the table is loaded,
// since the table refers to it by type name.
struct TestLevel : ModelLevelSettingsBase {
  LevelMode Mode() const override { return LevelMode::Classic; }
};

TEST_F(CommonModelsTest, TheRemoteLevelOrderFallsBackToThePlaceOfAnUnknownId) {
  TypeRegistry::Get().Add<TestLevel>();
  WriteContent("tables/order.json", R"({"type": "ModelLevelOrder",
      "Order": [{"type": "TestLevel", "ID": 10}, {"type": "TestLevel", "ID": 20}, {"type": "TestLevel", "ID": 30}],
      "customOrder": {"type": "RCValueIntList", "Key": "order", "valueString": "30,99"}})");
  const auto& order = Assets::Get().Load<ModelLevelOrder>("order");
  EXPECT_EQ(order.GetLevel<TestLevel>(0).ID, 30);
  EXPECT_EQ(order.GetLevel(1).ID, 20);
  EXPECT_EQ(order.GetLevel(2).ID, 30);
  // A place below zero throws and does not fall back.
  EXPECT_THROW(order.GetLevel(-1), std::out_of_range);
}

}  // namespace
}  // namespace vesk
