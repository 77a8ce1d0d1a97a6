/*
 * Plays whole battles through the real screens and checks what they leave in the wallet, the story
 * progress and the pop-ups. Tests plant preferences and save entries, relaunch so that the game
 * starts from them, then drive the buttons by path while reaching into the stage to fell a castle
 * at a chosen moment. Models and stage objects are read directly for the outcome. Most steps wait
 * for a path to be ready before tapping, because screens and results appear some frames after
 * their cause. The fixture ends each test by requiring that the session counted no faults.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Coins/CashStack.h"
#include "game/Scripts/Models/Counters/ModelContinueCountForBattle.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/PopUps/Battle/PopUpTips.h"
#include "tools/playtest/PlaySession.h"
#include "tools/playtest/Player.h"

namespace vesk {
namespace {

using platform::Store;

// Looks the stage up on each call, as the helpers below do with their objects, so no reference is
// carried over a relaunch or into the next battle. It needs a stage to exist.
StageReferrence& Stage() { return *StageReferrence::Instance(); }
LevelOfStageData& Progress() { return GetModel<ModelLevelOfStage>().Data; }
double Balance(CurrencyKindDouble kind) { return GetModel<ModelWalletDouble>().GetCount(kind); }
// The stack is not below the stage's own node, so the search starts from that node's parent.
CashStack& Coins() { return *Stage().GetNode().Parent()->FindBelow<CashStack>(); }
// Deals exactly the hit points that are left, so one call brings a castle down whatever its
// strength. The fall of CastleL is the player's loss, that of CastleR the win.
void Fell(Castle& castle) { castle.HP().TakeDamage(castle.HP().HP()); }

class BattleScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* flag : {"GDPR_OK", "CheckOpening"}) session.Plant(Store::Preferences, flag, "1");
  }
  void TearDown() override { EXPECT_EQ(session.Faults(), 0); }

  /// Past the tutorial and every prompt that comes once.
  void LaunchAsVeteran(int battlesStarted, int highestBattle = 0) {
    for (const char* flag : {"IsTutorialBattle", "IsTutorialEnded", "speedUpPopUpIsShown"}) {
      session.Plant(Store::Preferences, flag, "1");
    }
    // Tests that need another value plant the same key again after this helper and relaunch once
    // more.
    session.Plant(Store::Preferences, "AdResultCoinFirstFree", "0");
    session.Plant(Store::Preferences, "TIPS_LOSE_COUNT", "50");
    session.Plant(Store::SaveFile, "USER_PROPERTY",
                  R"({"LevelDatas": {"-9999": {"StartCount": )" + ToText(battlesStarted) + "}}}");
    session.Plant(Store::SaveFile, "LevelOfStagek", R"({"Battle": )" + ToText(highestBattle) + "}");
    session.Plant(Store::SaveFile, "WALLET_DOUBLE_STATE", R"({"10": 0, "100": 1000})");
    // Without this the running game would go on with the state it had before the planting.
    session.Relaunch();
  }

  void TapWhenReady(std::string_view path) {
    player.Until(path);
    player.Tap(path);
  }

  // Expects the home screen to be on its way. Returning only once the energy display is there
  // means that the caller may touch the stage at once.
  void StartBattle() {
    TapWhenReady("battle-button");
    player.Until("energy");
  }

  /// Ten taps on one place, all in one frame and then a few frames apart.
  void Hammer(std::string_view path) {
    player.Until(path);
    // Measured once, before the first tap, so the later taps still land on the same spot when the
    // button has moved or gone by then.
    const Vec2 place = session.Look().CentreOf(session.Look().Get(path));
    using Kind = platform::WindowEvent::Kind;
    for (int tap = 0; tap < 5; ++tap) {
      for (const Kind kind : {Kind::PointerDown, Kind::PointerUp})
        session.Send({.kind = kind, .position = {place.x, place.y}});
    }
    for (int tap = 0; tap < 5; ++tap) player.TapAt(place);
  }

  // Must stay above player, which is built from it: members are initialised in the order of
  // declaration.
  PlaySession session;
  Player player{session};
};

TEST_F(BattleScreenTest, TheTutorialIsWonByTappingWhatLightsUpAndMovesNoStoryOn) {
  session.Relaunch();
  player.Until("battle-button");
  player.ExpectAbsent("tab-battle");
  StartBattle();
  // Gives the battle up to 60 waits of a second and leaves early once it is decided. A battle that
  // is still going after that fails at the wait for the result below.
  for (int second = 0; second < 60 && BattleManager::Instance()->IsPlaying(); ++second) {
    if (player.IsReady("spawn-0")) player.Tap("spawn-0");
    session.Wait(1);
  }
  player.Until("RESULT_WIN/close", 4);
  player.ExpectAbsent("RESULT_WIN/double");
  // Read while the result is still open, to be compared with the balance after the relaunch.
  const double won = Coins().Cash();
  player.Tap("RESULT_WIN/close");
  player.Expect("tab-battle");

  // Starting anew shows that the prize was saved, and that the tutorial neither counted as a
  // battle nor moved the story past Battle 1.
  session.Relaunch();
  player.Until("battle-button");
  player.Expect("title", "Battle 1");
  EXPECT_EQ(Balance(CurrencyKindDouble::Cash), won);
  EXPECT_EQ(ModelUserProperty::GetBattleCount(), 0);
}

TEST_F(BattleScreenTest, ALostTutorialPaysNothingAndCanBeFoughtAgain) {
  session.Relaunch();
  StartBattle();
  Fell(*Stage().CastleL);
  // A lost tutorial leads straight back to the home screen; no result has to be closed first.
  player.Until("battle-button", 3);
  EXPECT_EQ(Balance(CurrencyKindDouble::Cash), 0);

  StartBattle();
  Fell(*Stage().CastleR);
  player.Until("RESULT_WIN/close", 4);
}

TEST_F(BattleScreenTest, FastTapsStartOneBattleSpendOnlyWhatIsThereAndPayOnce) {
  LaunchAsVeteran(20);
  Hammer("battle-button");
  player.Until("spawn-0");
  // 20 battles were planted as started, so ten taps that open one battle make 21.
  EXPECT_EQ(ModelUserProperty::GetBattleCount(), 21);

  const int cost = BattleManager::Instance()->GetPlayerDeck().Soldiers().front().Cost;
  Stage().EnergyCharger->Stop();
  // Tops the energy up to the price of exactly two soldiers, with the charger stopped so that none
  // trickles in. With a cost of 30 and 45 in hand it adds 15; with 80 in hand it adds -20.
  Stage().EnergyCharger->Add(2 * cost - Stage().EnergyCharger->Count());
  Hammer("spawn-0");
  EXPECT_EQ(Stage().PlayerList.size(), 2);

  Fell(*Stage().CastleL);
  Hammer("CONTINUE/apply");
  // One continue takes 50 of the 1000 planted gems. A second payment from the same burst of taps
  // would show here.
  EXPECT_EQ(Balance(CurrencyKindDouble::Gem), 950);

  Fell(*Stage().CastleR);
  player.Until("RESULT_WIN/close");
  const double won = Coins().Cash();
  Hammer("RESULT_WIN/close");
  // The balance began at 0, so it equals the winnings only if they were paid exactly once.
  EXPECT_EQ(Balance(CurrencyKindDouble::Cash), won);
}

TEST_F(BattleScreenTest, WhenBothCastlesFallInOneStepTheLossCounts) {
  // With 2 battles started the loss is expected to go on to its result, whereas the next test,
  // with 20, gets the continue offer first.
  LaunchAsVeteran(2);
  StartBattle();
  Fell(*Stage().CastleL);
  Fell(*Stage().CastleR);
  player.Until("RESULT_LOSE/close", 4);
  player.ExpectAbsent("RESULT_WIN");
  EXPECT_EQ(Progress().Battle, 0);
}

TEST_F(BattleScreenTest, TheEnemyCastleThatFellInTheSameStepWinsAfterAPaidContinue) {
  LaunchAsVeteran(20);
  StartBattle();
  Fell(*Stage().CastleL);
  Fell(*Stage().CastleR);
  player.Until("CONTINUE/apply", 1);
  // Time passes with the offer still open: the fallen enemy castle must not win the battle until
  // the player has paid.
  session.Wait(3);
  EXPECT_EQ(Progress().Battle, 0);

  player.Tap("CONTINUE/apply");
  player.Until("RESULT_WIN/close", 4);
  EXPECT_EQ(Progress().Battle, 1);
  // The paid continue was counted, but the win then moved the story on, which sets the count back
  // to 0.
  EXPECT_EQ(GetModel<ModelContinueCountForBattle>().Data.Count, 0);
}

TEST_F(BattleScreenTest, OnlyAWinThatMovesTheStoryOnMakesContinuesCheapAgain) {
  LaunchAsVeteran(20, 5);
  // Plays and wins one battle with the count forced to 2, and returns what is left of it: 2 if the
  // win kept the count, 0 if it cleared it.
  const auto continuesAfterWin = [this] {
    auto& continues = GetModel<ModelContinueCountForBattle>().Data;
    continues.Count = 2;
    StartBattle();
    Fell(*Stage().CastleR);
    TapWhenReady("RESULT_WIN/close");
    return continues.Count;
  };
  // Three wins follow in one session. The first replays an earlier battle and moves nothing on.
  // The second wins the last open battle, completes the story and clears the count. The third
  // repeats that battle, which has nothing left to move, so the count stays.
  TapWhenReady("previous-battle");
  EXPECT_EQ(continuesAfterWin(), 2);
  EXPECT_EQ(continuesAfterWin(), 0);
  EXPECT_TRUE(Progress().IsTimelineCompleted);
  EXPECT_EQ(Progress().CurrentBattle(), 5);
  EXPECT_EQ(continuesAfterWin(), 2);
}

TEST_F(BattleScreenTest, ARaceBattleMovesOnlyTheRaceOnAndPaysInItsOwnCoins) {
  LaunchAsVeteran(20);
  player.Until("battle-button");
  // A race that runs, as a join leaves it.
  PlayModeManager::Instance()->JoinRace();
  PlayModeManager::Instance()->SetPlayMode(ModeWQ::Race);
  session.Wait(2);
  player.ExpectAbsent("race-coming");

  StartBattle();
  Fell(*Stage().CastleR);
  TapWhenReady("RESULT_WIN/close");
  StartBattle();
  Fell(*Stage().CastleL);
  TapWhenReady("RESULT_LOSE/close");

  // One win and one loss were fought, so the race stands at 1, while the classic story and the
  // cash below are still at 0.
  EXPECT_EQ(PlayModeManager::GetLevelOfStageData().Battle, 1);
  EXPECT_EQ(Progress().Battle, 0);
  EXPECT_GE(Balance(CurrencyKindDouble::RaceCash), 18);
  EXPECT_EQ(Balance(CurrencyKindDouble::Cash), 0);
}

TEST_F(BattleScreenTest, ADecidedBattleTakesNoMoreOrdersFromTheSkillsOrTheHero) {
  LaunchAsVeteran(20);
  // Replaces the progress that LaunchAsVeteran planted, which is why a second relaunch follows.
  session.Plant(Store::SaveFile, "LevelOfStagek", R"({"Timeline": 15, "Battle": 5})");
  session.Plant(Store::SaveFile, "OwnedSkills", R"({"Owneds": {"0": {"ID": 0}}, "Equipped": [0]})");
  session.Plant(Store::SaveFile, "OwnedHero", R"({"Heroes": {"0": {"ID": 0, "IsEquipped": true}}})");
  // No login bonus (it was taken on a day still to come), and the endless offer has shown itself today.
  session.Plant(Store::SaveFile, "LAST_LOGIN_OPEN_TIME", R"("2031-01-01T00:00:00")");
  session.Plant(Store::SaveFile, "ENDLESS_OFFER_INIT_TIME", R"("2027-01-04T08:00:00")");
  session.Plant(Store::SaveFile, "ENDLESS_OFFER_LAST_OPEN_TIME", R"("2027-01-04T08:00:00")");
  session.Relaunch();
  player.Until("battle-button");
  // A race's loss keeps the buttons in sight until the result.
  PlayModeManager::Instance()->JoinRace();
  PlayModeManager::Instance()->SetPlayMode(ModeWQ::Race);
  session.Wait(2);
  StartBattle();
  player.Until("hero");
  player.Until("skill-0");
  Fell(*Stage().CastleL);
  // Lets the game run on after the fall, so the checks see the buttons of a decided battle: still
  // shown, but no longer ready.
  session.Frames();
  player.Expect("skill-0");
  player.Expect("hero");
  EXPECT_FALSE(player.IsReady("skill-0"));
  EXPECT_FALSE(player.IsReady("hero"));
  TapWhenReady("RESULT_LOSE/close");

  // A dungeon's keep theirs until the runner reports, a second after a loss.
  PlayModeManager::Instance()->BackToClassic();
  session.Wait(2);
  TapWhenReady("tab-dungeon");
  TapWhenReady("tile-0");
  TapWhenReady("DUNGEON_SELECT/enter");
  player.Until("skill-0");
  Fell(*Stage().CastleL);
  session.Frames();
  // Taps directly, without waiting for readiness, since the point is that these taps are ignored.
  player.Tap("skill-0");
  player.Tap("hero");
  // Long enough for an accepted order to show, yet within the second before the runner reports.
  session.Wait(0.4);
  player.ExpectAbsent("skill-name");
  // A hero that had obeyed the tap would stand in this list.
  EXPECT_TRUE(Stage().PlayerList.empty());
}

TEST_F(BattleScreenTest, ARaceThatHasEndedOffersNoBattleOfItsOwn) {
  LaunchAsVeteran(20);
  // The story that opens the race.
  session.Plant(Store::SaveFile, "LevelOfStagek", R"({"Timeline": 1, "Battle": 5, "IsTimelineCompleted": true})");
  session.Plant(Store::SaveFile, "LAST_LOGIN_OPEN_TIME", R"("2031-01-01T00:00:00")");
  session.Plant(Store::SaveFile, "ENDLESS_OFFER_INIT_TIME", R"("2027-01-04T08:00:00")");
  session.Plant(Store::SaveFile, "ENDLESS_OFFER_LAST_OPEN_TIME", R"("2027-01-04T08:00:00")");
  session.Relaunch();
  TapWhenReady("event-icon");
  TapWhenReady("ENTER_EVENT/apply");
  player.Until("race-excerpt");
  player.Until("battle-button");

  // Carries the clock past the end of the race, so that its result is there to be claimed.
  session.MoveClock(TimeSpan::FromHours(40));
  TapWhenReady("RACE_RESULT/claim");
  // A tab switch sets the battle screen up again, which must not offer the ended race's battle either.
  player.Tap("tab-upgrade");
  player.Tap("tab-battle");
  int offered = 0;
  // Steps frame by frame while the mode is still the race's, because a button that is ready for a
  // single frame would already be a failure. The limit of 120 frames turns a mode that never
  // changes back into a failed test, not an endless loop.
  for (int frame = 0; PlayModeManager::GetPlayMode() == ModeWQ::Race; ++frame) {
    ASSERT_LT(frame, 120) << "the classic story comes back";
    if (player.IsReady("battle-button")) ++offered;
    session.Frames();
  }
  EXPECT_EQ(offered, 0) << "frames in which the ended race's battle could be started";
  player.Until("battle-button", 2);
  player.ExpectAbsent("race-excerpt");
}

TEST_F(BattleScreenTest, ADoublingThatNeedsAnAdIsNeverTheOnlyWayOut) {
  LaunchAsVeteran(2);
  // Overrides the 0 from LaunchAsVeteran, hence the extra relaunch.
  session.Plant(Store::Preferences, "AdResultCoinFirstFree", "1");
  session.Relaunch();
  StartBattle();
  // Set after the relaunch and before the castle falls, so it is in force when the result opens.
  // The plain close button must still appear.
  GameConstant::Get().ResultRewardFirstFree = false;
  Fell(*Stage().CastleR);
  player.Until("RESULT_WIN/close", 4);
}

TEST_F(BattleScreenTest, CoinsCountAtOnceWithTheirRateAndBonusAndReachTheCounterLater) {
  LaunchAsVeteran(2);
  StartBattle();
  BattleModeConfig config(ModeBattle::Classic);
  config.CoinAddRate = 1.5F;
  config.AdBoost = 0.5F;
  // Sets the stack up a second time within the running battle, so that the rates chosen here
  // apply, not those the battle began with.
  Coins().SetUP(BattleManager::Instance()->GetEnemyDeck(), ModeWQ::Classic, config);
  GetModel<ModelBonusCashState>().Data.AddLimit(TimeSpan::FromHours(1));

  Coins().DropCash(4, {});
  // The sum holds 30 at once. The counter still shows 0 after 2 seconds and has caught up at 2.2.
  EXPECT_EQ(Coins().Cash(), 30);
  session.Wait(2);
  player.Expect("loot-counter", "0");
  session.Wait(0.2);
  player.Expect("loot-counter", "30");

  Coins().Double();
  Coins().ClaimCash();
  // The second claim must pay nothing: 75 is the balance after one claim of the doubled sum.
  Coins().ClaimCash();
  EXPECT_EQ(Balance(CurrencyKindDouble::Cash), 75);
}

TEST_F(BattleScreenTest, TipsComeAtTheNinthLossOfADayAtTheEarliest) {
  struct Case {
    int first;
    int interval;
    std::vector<int> losses;
  };
  // The first tip comes at the configured loss but not before the ninth, and the interval counts
  // from there. First 3 with interval 4 gives 9, 13, 17, not 11 or 15. First 12 gives 12 and 16,
  // as 20 lies beyond the loop. An interval of 0 gives no repeat.
  for (const Case& row : {Case{3, 4, {9, 13, 17}}, Case{12, 4, {12, 16}}, Case{0, 0, {9}}}) {
    GameConstant::Get().ShowTipsLossCountFirst = row.first;
    GameConstant::Get().ShowTipsLossCount = row.interval;
    std::vector<int> losses;
    for (int loss = 1; loss < 20; ++loss) {
      if (PopUpTips::ShouldShowTip(loss)) losses.push_back(loss);
    }
    EXPECT_EQ(losses, row.losses);
  }
}

TEST_F(BattleScreenTest, ANewDayCountsItsLossesFromZero) {
  LaunchAsVeteran(20);
  player.Until("battle-button");
  PopUpTips::TryOpen(false);
  // The planted count of 50 belongs to the day before. After the move eight losses stay without a
  // tip and the ninth opens it, so counting began again from zero.
  session.MoveClock(TimeSpan::FromHours(24));
  session.Frames();
  for (int loss = 1; loss < 9; ++loss) PopUpTips::TryOpen(false);
  player.ExpectAbsent("Tips");
  PopUpTips::TryOpen(false);
  player.Until("Tips/close", 1);
}

TEST_F(BattleScreenTest, AHundredBattlesLeaveNoNodeOrHandlerBehind) {
  // The last battle stays selected when it is won, so the same stage is counted each time.
  LaunchAsVeteran(20, 5);
  const auto playThroughEveryPopUp = [this] {
    StartBattle();
    Stage().EnergyCharger->Add(100);
    TapWhenReady("spawn-0");
    TapWhenReady("retire");
    TapWhenReady("RETIRE/close");
    // Clearing the count and adding 50 gems makes each round's continue cost the same and keeps it
    // affordable through all hundred rounds.
    GetModel<ModelContinueCountForBattle>().Data.Reset();
    GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::Gem, 50);
    Fell(*Stage().CastleL);
    TapWhenReady("CONTINUE/apply");
    session.Wait(1);
    Fell(*Stage().CastleR);
    TapWhenReady("RESULT_WIN/close");
    session.Wait(2);
  };
  // The first round sets the baseline, so whatever is created once and then kept does not count as
  // left behind. The loop adds 99 rounds to make the hundred.
  playThroughEveryPopUp();
  const int nodes = Node::LiveCount();
  const int handlers = LiveHandlerCount();
  for (int battle = 1; battle < 100; ++battle) playThroughEveryPopUp();
  EXPECT_EQ(Node::LiveCount(), nodes);
  EXPECT_EQ(LiveHandlerCount(), handlers);
}

}  // namespace
}  // namespace vesk
