/*
 * Runs a race against simulated rivals on a clock the tests move by hand. Joining fills the field
 * with the rivals and the player, rival progress is computed from the time passed in the window,
 * and ending the race pays gems over a channel and adds a medal. The tests share the race model
 * and the list of paid gems. The view tests at the end feed rows straight into the ranking
 * widgets, without joining a race.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Events/Channels.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/MasterDatas/Modes/RaceTables.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/Models/Player/ModelPlayerProfile.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/PopUps/Modes/PopUpRaceRanking.h"
#include "game/Scripts/Views/Modes/RaceRankingListItemView.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

RaceProgressData& Race() { return GetModel<ModelRaceProgress>().Data; }

class RaceTest : public ModelsTest {
 protected:
  // The manager and the listener sit on one node, and the reward channel named on the manager is
  // the one the listener hears, so paid holds what EndRace claims.
  RaceTest() {
    LoadScene(R"(<node name="modes"><PlayModeManager ClaimResultReward="channels/claims/gem"/>
                   <GameEventListenerDouble Event="channels/claims/gem"/></node>)");
    At<GameEventListenerDouble>("modes").Response.Add([this](double gems) { paid.push_back(gems); });
  }

  // Needs a loaded scene with a PlayModeManager in it, since the instance is dereferenced
  // unchecked.
  PlayModeManager& Manager() { return *PlayModeManager::Instance(); }

  // The window has to be set before JoinRace. It opens now and lasts 48 hours, so tests can move
  // 24 hours on and still be inside it.
  void JoinOpenRace() {
    PlayModeManager::ActivateEvent();
    Race().SetLatestEvent(DTTM::Now(), DTTM::Now().AddHours(48));
    Manager().JoinRace();
  }

  std::vector<double> paid;
};

TEST_F(RaceTest, ARivalMovesInWholeStepsOfItsOwnSpanTowardsItsEndValues) {
  const DateTime start = DTTM::Now();
  const DateTime end = start.AddHours(48);
  const struct {
    int span;
    double hours;
    int story, rank;
  } cases[] = {
      {12, 30, 1, 4},  // 0.625 falls to 0.5 of 1010: 505
      {12, -5, 0, 0},  // before the window
      {5, 48, 3, 0},   // 45/48 of 1010: 946, since 5 does not divide 48
      {5, 200, 3, 0},  // no further after the end
      {0, 30, 0, 0},   // no step at all
  };
  for (const auto& [span, hours, story, rank] : cases) {
    // Time counts only in whole spans. With a span of 12, 30 hours hold two steps, or 24 of 48
    // hours, which is half the way. With a span of 5, the full 48 hours hold nine steps, or 45
    // hours, so such a rival stops just short of its end values.
    const RaceMemberInfo rival{.UpdatingSpanHour = span, .EndStory = 3, .EndRank = 2, .EndEnergyUpgradedLevel = 10};
    const RaceMemberProgress progress =
        PlayModeManager::GetRaceMemberProgress("Ana", true, rival, start, end, start + TimeSpan::FromHours(hours));
    EXPECT_EQ(progress.Story, story) << span << " at " << hours;
    EXPECT_EQ(progress.Rank, rank) << span << " at " << hours;
    EXPECT_FALSE(progress.IsMe);
  }
}

TEST_F(RaceTest, JoiningNamesEveryRivalAndThePlayerOnceAndRanksThePlayerAmongThem) {
  JoinOpenRace();
  const int rivals = static_cast<int>(Race().MemberNameList.size());
  int members = 0;
  for (const RaceMemberList& group : GetData<RaceMemberGroupInfo>().Group) members += std::ssize(group.Members);
  EXPECT_EQ(rivals, members);
  EXPECT_GE(rivals, 30);
  // The field holds the player too, hence one more than the names drawn for the rivals.
  ASSERT_EQ(std::ssize(Manager().RaceMemberProgresses()), rivals + 1);
  MoveClock(TimeSpan::FromHours(24));
  // Moving the clock does not by itself refresh the stored field; this call does. The rank index
  // counts from 0, so an index equal to the number of rivals is last place.
  Manager().UpdateOnlineStates();
  EXPECT_EQ(Manager().GetSelfRankIndex(), rivals) << "an army that has not fought is overtaken by all";
  const std::string name = PlayModeManager::GetPlayerName();
  EXPECT_THAT(name, testing::StartsWith("player_"));

  // A place of -1 ends the race without a reward, which leaves the name as the only thing to
  // compare after joining again.
  Manager().EndRace(-1);
  JoinOpenRace();
  EXPECT_EQ(PlayModeManager::GetPlayerName(), name) << "the name is drawn once";
}

TEST_F(RaceTest, APlacePaysItsRewardAndMedalOnceAndAMissingPlaceNothing) {
  const std::vector<double>& rewards = PlayModeManager::GetRaceRewards();
  // Places count from 0. The cases sit on the edges: 9 is the last place with a medal, 10 has gems
  // only, and the table size is the first index without a reward.
  const struct {
    int place;
    double gems;
    const char* medal;
  } cases[] = {
      {0, rewards[0], "race_1"},
      {2, rewards[2], "race_2"},
      {9, rewards[9], "race_3"},
      {10, rewards[10], nullptr},
      {static_cast<int>(rewards.size()), 0, nullptr},
      {-1, 0, nullptr},
  };
  for (const auto& [place, gems, medal] : cases) {
    paid.clear();
    // Medals add up over races, so they are cleared for GetSumMedal to speak of this case alone.
    GetModel<ModelMedal>().Data = {};
    JoinOpenRace();
    int finishes = 0;
    Manager().OnRaceFinish.Add([&finishes](const std::vector<RaceMemberProgress>&) { ++finishes; });
    Manager().EndRace(place);
    // The second call must find the race over: no second finish, payment or medal.
    Manager().EndRace(place);
    EXPECT_EQ(finishes, 1) << place;
    // A place without a reward must raise no claim at all, not a claim of 0.
    EXPECT_EQ(paid, gems > 0 ? std::vector{gems} : std::vector<double>{}) << place;
    EXPECT_EQ(GetModel<ModelMedal>().GetSumMedal(), medal ? 1 : 0) << place;
    if (medal) {
      EXPECT_EQ(GetModel<ModelMedal>().GetMedal(medal), 1) << place;
    }
    EXPECT_FALSE(Race().IsJoined);
    // The listener refers to finishes, which dies with this pass of the loop, so it has to go
    // before the next race ends.
    Manager().OnRaceFinish.RemoveAll(nullptr);
  }
}

TEST_F(RaceTest, EveryPlaceOfTheFieldHasAReward) {
  JoinOpenRace();
  // Fails if the field grows longer than the reward table.
  for (const RaceRankingListItemViewData& row : Manager().GetRankingRows()) EXPECT_GT(row.Reward, 0) << row.Rank;
}

TEST_F(RaceTest, ABlankNameIsRefusedWithAReasonAndAnyOtherIsKeptAsTyped) {
  // The wide and unbreakable spaces of other keyboards, too.
  for (const char* blank : {"", "   ", " \t\r\n ", "\u3000\u3000", " \u00A0", "\u200B"}) {
    std::string refusal;
    EXPECT_FALSE(PlayModeManager::SetPlayerName(blank, &refusal)) << '"' << blank << '"';
    EXPECT_FALSE(refusal.empty());
  }
  // A wide space is refused only when nothing else stands beside it. The reason pointer may be
  // left out.
  EXPECT_TRUE(PlayModeManager::SetPlayerName("\u3000\u30DC"));
  EXPECT_TRUE(PlayModeManager::SetPlayerName(" <color=#f00>Bo</color> "));
  // Neither the outer spaces nor the tags are stripped on saving; showing them as plain text is
  // the row's task.
  EXPECT_EQ(PlayModeManager::GetPlayerName(), " <color=#f00>Bo</color> ");
}

TEST_F(RaceTest, TheForecastCountsOnlyRivalsAheadAndOnlyInsideTheWindow) {
  JoinOpenRace();
  const DateTime start = Race().EventStartAt;
  // Both ends of the window belong to it: a minute outside gives -1, while the exact start and end
  // give a rank.
  EXPECT_EQ(PlayModeManager::GetSelfRankIndex(start.AddMinutes(-1)), -1);
  EXPECT_EQ(PlayModeManager::GetSelfRankIndex(Race().EventEndAt.AddMinutes(1)), -1);
  EXPECT_EQ(PlayModeManager::GetSelfRankIndex(start), 0) << "nobody has moved yet, and a tie is no loss";
  const int before = Manager().GetSelfRankIndex();
  EXPECT_GT(PlayModeManager::GetSelfRankIndex(Race().EventEndAt), 20);
  EXPECT_EQ(Manager().GetSelfRankIndex(), before) << "the field itself is left alone";
}

TEST_F(RaceTest, TheExcerptShowsThePlayersNeighboursAndStaysInsideTheField) {
  // Three rows are shown, the player in the middle where possible. The results agree with
  // min(max(self - 1, 0), count - 3): 14 of 30 gives 13, and 29 gives 27 so that the last row is
  // filled. In a field of two the upper bound wins, which gives -1.
  const struct {
    int self, count, first;
  } cases[] = {{0, 30, 0}, {14, 30, 13}, {28, 30, 27}, {29, 30, 27}, {-1, 30, 0}, {1, 2, -1}};
  for (const auto& [self, count, first] : cases) {
    EXPECT_EQ(RaceRankingListShortView::FirstShown(self, count), first) << self << " of " << count;
  }
}

class RaceViewsTest : public RaceTest {};

TEST_F(RaceViewsTest, APlayersNameIsPlainTextCutToItsRow) {
  LoadScene(R"(<node size="820 400"><Canvas/><Column stretch="true"/>
                 <node name="row" template="popups/modes/ranking-row"/></node>)");
  Frames();
  RaceRankingListItemView& row = At<RaceRankingListItemView>("row");
  Label& name = At<Label>("row/name");
  row.SetUP({.Rank = 1, .Name = "<color=#f00>Red</color>"});
  EXPECT_EQ(name.PlainText(), "<color=#f00>Red</color>");

  row.SetName(std::string(60, 'W'));
  EXPECT_FALSE(name.IsClipped());
  EXPECT_THAT(name.Text(), EndsWith("…"));
  // The ellipsis takes 3 bytes in UTF-8, so more than 6 means that at least four letters of the
  // name are left.
  EXPECT_GT(name.Text().size(), 6U);
  row.SetName("Ана");
  EXPECT_EQ(name.Text(), "Ана");
}

TEST_F(RaceViewsTest, TheRankingShowsWhatFitsItsRowsAndCentresOnlyAPlayerAmongThem) {
  LoadScene(R"(<node name="ranking" template="popups/modes/race-ranking"/>)");
  PopUpRaceRanking& ranking = At<PopUpRaceRanking>("ranking");
  std::vector<RaceRankingListItemViewData> rows(40);
  for (int i = 0; i < 40; ++i) rows[i] = {.Rank = i + 1, .Name = "R" + std::to_string(i), .IsMe = i == 5};
  bool edited = false;
  ranking.SetRankingList(rows, [&edited] { edited = true; });
  EXPECT_EQ(ranking.CenterIndex(), 5);
  ranking.SetMeName("Me");
  // Row nodes are numbered from 1 and the list from 0, so the player at index 5 is in row-6, and
  // row-5 keeps "R4".
  EXPECT_EQ(At<Label>("ranking/row-6/name").Text(), "Me");
  EXPECT_EQ(At<Label>("ranking/row-5/name").Text(), "R4");

  // The player moves to index 39, still in the list but beyond the rows on screen, so there is
  // nothing to centre on.
  rows[5].IsMe = false;
  rows[39].IsMe = true;
  ranking.SetRankingList(rows, {});
  EXPECT_EQ(ranking.CenterIndex(), -1) << "the player's place lies past the rows";
  EXPECT_FALSE(edited);
}

}  // namespace
}  // namespace vesk
