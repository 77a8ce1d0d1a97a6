/*
 * Plays the event mode through its real scene parts and checks what the player is paid and shown.
 * Wins reach the mission completer as a raise on the win channel, and its claims come back over
 * the gem and potion channels into one list that the tests compare. The tests share that list, the
 * live event model and the loaded master data, some of which they rewrite before the mode starts.
 * The later tests need no battle: they check boosts, the event rotation, the medal cell, the coin
 * icon and the event battlefields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Events/Channels.h"
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Packs/PackCatalogue.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/PopUps/Modes/PopUpMedal.h"
#include "game/Scripts/UIs/Widgets/SpriteSetter.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;

// Fetched on each use rather than held, so a check made after a relaunch reads the model that was
// loaded again.
EventProgressData& Event() { return GetModel<ModelEventProgress>().Data; }

class EventTest : public ModelsTest {
 protected:
  // The listener nodes must exist before At can find them, so the scene is loaded first. Gems and
  // potions go into the same list, potions with a minus sign, so one ElementsAre checks amount,
  // currency and order together: 20 then -5 means 20 gems, then 5 potions.
  EventTest() {
    LoadScene(R"(
      <node name="modes"><PlayModeManager ClaimEventIAPPotion="channels/claims/potion"/></node>
      <node name="popups"><Canvas/><PopUpManager/>
        <node name="EVENT_MISSION_COMPLETE" template="popups/modes/mission-complete"/></node>
      <node name="gems"><GameEventListenerDouble Event="channels/claims/gem"/></node>
      <node name="potions"><GameEventListenerDouble Event="channels/claims/potion"/></node>
      <node name="missions">
        <GameEventListener_ Event="channels/screen/win"/>
        <EventMissionCompleter onWinBattle="." claimMissionCompleteGem="channels/claims/gem"
                               claimMissionCompletePotion="channels/claims/potion"/>
      </node>)");
    At<GameEventListenerDouble>("gems").Response.Add([this](double gems) { paid.push_back(gems); });
    At<GameEventListenerDouble>("potions").Response.Add([this](double potions) { paid.push_back(-potions); });
    Frames();
  }

  // The master data is read-only to the game, hence the cast. The reference points at the loaded
  // table itself, so a test that assigns Missions changes what the game code reads, and it has to
  // do so before the win or unlock it wants counted.
  static EventInfo& CurrentEvent() {
    return const_cast<EventInfo&>(GetData<EventListInfo>().GetEventInfo(Event().EventIndex));
  }

  // Joining alone is not enough for missions to count; the mode must be set to Event as well.
  void PlayEvent() {
    Event().Join();
    PlayModeManager::Instance()->SetPlayMode(ModeWQ::Event);
  }

  /// The win as the battle screen raises it: before the next battle is unlocked.
  void WinAt(int battle) {
    Event().Progress.Battle = battle;
    Assets::Get().Load<GameEvent_>("channels/screen/win").Raise(VOID::_);
    Frames();
  }

  bool IsNoticeShown() { return At("EVENT_MISSION_COMPLETE").IsActive(); }

  std::vector<double> paid;
};

TEST_F(EventTest, EachWinPaysTheFirstMissionItHasReachedOnceAndOnlyInTheEvent) {
  // Both missions are met by a win at battle 5, which makes the one-payment-a-win rule visible:
  // the first such win pays 20 gems, the second pays 5 potions, and a third finds both indexes
  // claimed.
  CurrentEvent().Missions = {{.Type = EventMissionType::WinBattle, .TargetValue1 = 2, .RewardValue = 20},
                             {.Type = EventMissionType::WinBattle,
                              .TargetValue1 = 4,
                              .RewardType = EventMissionRewardType::Potion,
                              .RewardValue = 5}};
  WinAt(5);
  EXPECT_FALSE(IsNoticeShown()) << "not in the event mode";

  PlayEvent();
  // Setting the same mode a second time must not make the completer answer each win twice;
  // otherwise the list below would hold more than the single 20.
  PlayModeManager::Instance()->SetPlayMode(ModeWQ::Event);
  WinAt(1);
  EXPECT_FALSE(IsNoticeShown());
  WinAt(5);
  EXPECT_TRUE(IsNoticeShown());
  // Long enough for the notice to run out on its own timer.
  Wait(2.5);
  EXPECT_FALSE(IsNoticeShown()) << "it goes by itself";
  EXPECT_THAT(paid, ElementsAre(20)) << "one mission a win, and one payment for a repeated mode";

  WinAt(5);
  At<Button>("EVENT_MISSION_COMPLETE/close").OnClick.Raise();
  // Waits past the moment when the timer would have closed the notice, so that a second payment by
  // the timer would show up in the list.
  Wait(2.5);
  EXPECT_THAT(paid, ElementsAre(20, -5)) << "closed by hand, and not again by the timer";
  EXPECT_THAT(Event().ClaimedRewardIndexes, ElementsAre(0, 1));
  WinAt(5);
  EXPECT_FALSE(IsNoticeShown());
}

TEST_F(EventTest, AMissionIsPaidWithTheWinThatMeetsItSoThatAKillDuringItsNoticeLosesNothing) {
  CurrentEvent().Missions = {{.Type = EventMissionType::WinBattle, .TargetValue1 = 1, .RewardValue = 20}};
  PlayEvent();
  WinAt(1);
  ASSERT_TRUE(IsNoticeShown());
  EXPECT_THAT(paid, ElementsAre(20));
  // Nothing closes the notice before the kill. The claimed index can only come back from what was
  // saved when the win was paid.
  KillAndLaunch();
  LoadModels();
  EXPECT_THAT(Event().ClaimedRewardIndexes, ElementsAre(0));
}

TEST_F(EventTest, ARecruitCountsOnlyAtItsRank) {
  // The same soldier, 2, is unlocked twice with one RankUp in between, and only the second unlock
  // meets the mission. No win is raised here, so the notice has to come from the unlock itself.
  CurrentEvent().Missions = {{.Type = EventMissionType::UnlockSoldier,
                              .TargetValue1 = 1,
                              .TargetValue2 = 2,
                              .RewardType = EventMissionRewardType::Potion,
                              .RewardValue = 4}};
  PlayEvent();
  Event().PlayerUpgradeProgress.UnlockSoldier(2);
  EXPECT_FALSE(IsNoticeShown()) << "at the first rank";
  Event().PlayerUpgradeProgress.RankUp();
  Event().PlayerUpgradeProgress.UnlockSoldier(2);
  EXPECT_TRUE(IsNoticeShown());
}

TEST_F(EventTest, ABoostCountsInTheEventThatRunsAndOneThatComesWhenNoneRunsIsKeptForTheNextEvent) {
  const PackDefinition& pack = *GetData<PackCatalogue>().GetPack(IAPItemConsumableKind::EVENT_BOOST_2);
  const EventBoostData& boost = *PlayModeManager::GetEventBoostByIAP(IAPItemConsumableKind::EVENT_BOOST_2);
  const DateTime now = DateTime::Now();
  // Only an event that is both joined and still inside its window takes the boost at once. In the
  // other two cases the boost has to wait for the next JoinEvent.
  const struct {
    bool isJoined;
    DateTime windowEnd;
    bool countsAtOnce;
  } cases[] = {
      {true, now.AddDays(1), true},
      {false, now.AddDays(1), false},
      // Its window has closed, and the calendar is yet to leave it.
      {true, now.AddDays(-1), false},
  };
  for (const auto& [isJoined, windowEnd, countsAtOnce] : cases) {
    Event().SetLatestEvent(now.AddDays(-2), windowEnd);
    if (isJoined) Event().Join();
    paid.clear();
    // Delivered twice on purpose: the potions are paid for each delivery, while the boost itself
    // is owned once.
    PackDelivery::OnPackDelivered().Raise(pack);
    PackDelivery::OnPackDelivered().Raise(pack);
    EXPECT_THAT(paid, ElementsAre(-boost.PotionAmount, -boost.PotionAmount)) << "joined " << isJoined;
    EXPECT_EQ(PlayModeManager::IsActivatedBoost(boost.ID), countsAtOnce) << "joined " << isJoined;
    if (countsAtOnce) {
      EXPECT_FLOAT_EQ(PlayModeManager::GetEventBoostProductionSpeedUpRate(), boost.ProductionSpeedRate);
    }

    // Leaving ends the event the boost was used in, so after the next join the expectation flips:
    // a boost that counted at once is gone, and one that was kept is now active.
    if (isJoined) Event().Leave();
    PlayModeManager::JoinEvent();
    EXPECT_EQ(PlayModeManager::IsActivatedBoost(boost.ID), !countsAtOnce) << "joined " << isJoined;
    EXPECT_LE(Event().IAPBoostIds.size(), 1U) << "owned once";
    // Clears the joined state, so that the next case starts outside any event.
    Event().Leave();
  }
}

TEST_F(EventTest, TheRotationWrapsAndALeftEventGoesBackToTheClassicStory) {
  const int events = static_cast<int>(GetData<EventListInfo>().EventInfos.size());
  // The wrapped values below depend on this count: index 4 of 3 events is 1. Index -1, held before
  // any event has run, leads to 0 and not to the last event.
  ASSERT_EQ(events, 3);
  EXPECT_EQ(GetData<EventListInfo>().GetEventIndex(-1), 0);
  EXPECT_EQ(GetData<EventListInfo>().GetEventIndex(4), 1);
  PlayEvent();
  PlayModeManager::Instance()->EndEvent();
  EXPECT_EQ(PlayModeManager::GetPlayMode(), ModeWQ::Classic);
  EXPECT_FALSE(Event().IsJoined);
  EXPECT_EQ(Event().EventIndex, 0) << "from -1, before the calendar began";
}

TEST_F(EventTest, AMedalShowsItsCountAndBestTimeOrIsGrey) {
  LoadScene(R"(<node size="820 200"><Canvas/><Column stretch="true"/>
                 <node name="cell" template="popups/modes/medal-cell"/></node>)");
  Medal& medal = At<Medal>("cell");
  // 135 is in minutes: 2 * 60 + 15 gives "2h 15m".
  medal.SetData({}, "Cup", 2, 135);
  EXPECT_EQ(At<Label>("cell/count").Text(), "x2");
  EXPECT_EQ(At<Label>("cell/time").Text(), "Best: 2h 15m");
  EXPECT_EQ(At<Image>("cell/picture").GetColor().r, 1);
  // A count of 0 with a time of -1 stands for a medal never won: both labels go empty and the
  // picture is dimmed to half.
  medal.SetData({}, "Cup", 0, -1);
  EXPECT_EQ(At<Label>("cell/count").Text(), "");
  EXPECT_EQ(At<Label>("cell/time").Text(), "");
  EXPECT_EQ(At<Image>("cell/picture").GetColor().r, 0.5F);
}

TEST_F(EventTest, TheCoinIconFollowsTheModeUnlessItShowsAnotherCurrency) {
  LoadScene(R"(<node><PlayModeManager/></node>
               <node name="coin"><Image/><SpriteSetter image="." key="coin"/><CoinWithSpriteSetter spriteSetter="."/></node>
               <node name="gem"><Image/><SpriteSetter image="." key="gem"/><CoinWithSpriteSetter spriteSetter="."/></node>)");
  PlayModeManager::Instance()->SetPlayMode(ModeWQ::Race);
  // The race swaps the key for one with a suffix, but only on the setter whose key is the coin;
  // the gem setter keeps its own.
  EXPECT_EQ(At<SpriteSetter>("coin").Key(), "coin_race");
  EXPECT_EQ(At<SpriteSetter>("gem").Key(), "gem");
  PlayModeManager::Instance()->SetPlayMode(ModeWQ::Event);
  // In an event the picture comes from the event's own data, so the sprite is compared here and
  // not the key.
  EXPECT_EQ(At<Image>("coin").GetSprite(), PlayModeManager::GetEventInfo().CashIcon);
}

TEST_F(EventTest, EachEventIsFoughtOnABattlefieldOfItsOwnWithTheSoldiersAndCastlesOfAStoryLand) {
  const std::vector<StoryInfo>& stories = GetData<StoryListInfo>().StoryInfos;
  // The return type is spelled out because a deduced one would drop the reference and copy the
  // stage info on every call.
  const auto stageAt = [](const StoryInfo& story, int rank) -> const BaseStageInfo& {
    return *story.DeckList->GetDeckInfo(rank).BaseStageInfo;
  };
  for (const EventInfo& event : GetData<EventListInfo>().EventInfos) {
    const StoryInfo& own = event.StoryInfo;
    // The matching land is recognised by its castle at rank 0 alone; the loop below then proves
    // that the other ranks agree as well.
    const auto land = std::ranges::find_if(stories, [&](const StoryInfo& story) {
      return stageAt(story, 0).CastleTemplate == stageAt(own, 0).CastleTemplate;
    });
    // Has to stop the test, since land is dereferenced for every rank below.
    ASSERT_NE(land, stories.end()) << event.Name;
    for (int rank = 0; rank < StoryListInfo::kRanksPerStory; ++rank) {
      SCOPED_TRACE(event.Name + " at rank " + std::to_string(rank + 1));
      const DeckInfo& mine = own.DeckList->GetDeckInfo(rank);
      const DeckInfo& theirs = land->DeckList->GetDeckInfo(rank);
      EXPECT_EQ(mine.SoldierPackInfo, theirs.SoldierPackInfo);
      EXPECT_EQ(mine.UpgradeParameterInfo, theirs.UpgradeParameterInfo);
      EXPECT_EQ(mine.CastleData.HP, theirs.CastleData.HP);
      EXPECT_TRUE(mine.CastleTemplate() == theirs.CastleTemplate());
      // Also has to stop the test: the loop indexes both lists with the same kind.
      ASSERT_EQ(mine.BaseStageInfo->SoldierInfos.size(), theirs.BaseStageInfo->SoldierInfos.size());
      for (std::size_t kind = 0; kind < mine.BaseStageInfo->SoldierInfos.size(); ++kind) {
        EXPECT_TRUE(mine.BaseStageInfo->SoldierInfos[kind]->Template ==
                    theirs.BaseStageInfo->SoldierInfos[kind]->Template);
      }
      // The battle shows the enemy deck's battlefield, which must be the event's too.
      EXPECT_TRUE(own.GetBattleInfo(rank).BG() == mine.BaseStageInfo->BG);
      // Compared with every story at the same rank, including the land that lent the soldiers,
      // since only the battlefield may differ from it.
      for (const StoryInfo& story : stories) EXPECT_FALSE(stageAt(story, rank).BG == mine.BaseStageInfo->BG);
    }
  }
}

}  // namespace
}  // namespace vesk
