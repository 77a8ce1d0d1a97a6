/*
 * Checks what PlayModeInit keeps in step with the game: the one-time gem gift, the cash and gem
 * counters of the header, and the locks and back button of each play mode. The wallet changes at
 * once, but the screen may lag behind it on purpose, behind a fade or while claimed icons are in
 * flight, so several tests read both. Tests that relaunch must load the managers again before they
 * touch a model.
 */
#include <functional>

#include "engine/assets/Assets.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/Events/Channels.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DoubleExtentions.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/Screens/PlayModeInit.h"
#include "tests/game/shell/ShellTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayModeInitTest : public ShellTest {
 protected:
  static double Gems() { return Wallet().GetCount(CurrencyKindDouble::Gem); }
  static int GiftFlag() { return Preferences::GetInt(PlayModeInit::FirstGiveGemSaveKey, 0); }
};

TEST_F(PlayModeInitTest, TheGemGiftComesAfterTheFifthBattleAndReachesTheDiskWithItsFlag) {
  Start();
  ReadyAfterBattle(4);
  EXPECT_EQ(Gems(), 0);
  ReadyAfterBattle(5);
  // The same count is reported twice, as the gift must not be given twice. The exact amount after
  // the kill shows that, and that gems and flag were both saved.
  ReadyAfterBattle(5);
  Frames();

  KillAndLaunch();
  LoadManagers();
  EXPECT_EQ(Gems(), GameConstant::Get().FistGiveGem);
  EXPECT_EQ(GiftFlag(), 1);
}

TEST_F(PlayModeInitTest, QuittingDuringTheFifthBattleBringsTheGiftOnceAtTheNextLaunch) {
  // Sets the count without a READY event, as when the game is left before the battle is over. Both
  // launches then report battle five; the first gives the gift and the second must leave the total
  // alone.
  SetBattleCount(5);
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    LoadManagers();
    Start();
    ReadyAfterBattle(5);
    Wait(3);
    EXPECT_EQ(Gems(), GameConstant::Get().FistGiveGem);
    EXPECT_EQ(TextAt("gems/amount"), ToBigNumString(GameConstant::Get().FistGiveGem));
  }
}

TEST_F(PlayModeInitTest, NoGiftForAPlayerPastTheFifthBattleAndNoFlagForAGiftOfNothing) {
  // Six battles without the flag: the gift belongs to the fifth battle and is not made up for
  // later.
  SetBattleCount(6);
  Start();
  EXPECT_EQ(Gems(), 0);

  GameConstant::Get().FistGiveGem = 0;
  SetBattleCount(4);
  Start();
  ReadyAfterBattle(5);
  EXPECT_EQ(GiftFlag(), 0);
}

TEST_F(PlayModeInitTest, TheHeaderShowsTheModesCashAndFollowsEveryChangeOfTheWallet) {
  using enum CurrencyKindDouble;
  Wallet().Add(Cash, 50);
  Wallet().Add(RaceCash, 7);
  Wallet().Add(Gem, 30);
  Start();
  // The steps build on each other. Gems go 30, 25, 55 and cash 50, 30, 35, 0. The race cash grows
  // from 7 to 12 unseen, because the classic mode shows Cash.
  const struct {
    std::function<void()> change;
    const char* cash;
    const char* gems;
  } changes[] = {
      {[] { Wallet().TryUse(Cash, 20); }, "30", "30"},
      {[] { Wallet().TryUse(Gem, 5); }, "30", "25"},
      // Paid straight into the wallet, as by a free step of the endless offer or a claim of the season pass.
      {[] { Wallet().Add(Gem, 30); }, "30", "55"},
      {[] { Wallet().Add(Cash, 5); }, "35", "55"},
      {[] { Wallet().Add(RaceCash, 5); }, "35", "55"},
      {[] { Wallet().SetCount(Cash, 0); }, "0", "55"},
  };
  for (const auto& [change, cash, gems] : changes) {
    change();
    EXPECT_EQ(TextAt("cash/amount"), cash);
    EXPECT_EQ(TextAt("gems/amount"), gems);
  }

  PlayModeManager::Instance()->SetPlayMode(ModeWQ::Race);
  EXPECT_EQ(TextAt("cash/amount"), "0") << "not before the fade covers the screen";
  Wait(1.5);
  // The 12 is 7 + 5 from above; the label now follows RaceCash, so 3 more make 15.
  EXPECT_EQ(TextAt("cash/amount"), "12");
  Wallet().Add(RaceCash, 3);
  EXPECT_EQ(TextAt("cash/amount"), "15");
}

TEST_F(PlayModeInitTest, AClaimsCounterWaitsForItsIconsToLandAndThenShowsTheBalance) {
  Wallet().Add(CurrencyKindDouble::Gem, 30);
  Start();
  Assets::Get().Load<GameEventDouble>("channels/claims/gem").Raise(100);
  EXPECT_EQ(Gems(), 130);
  // The wallet holds 30 + 100 = 130 already, while the label keeps the old balance until the icons
  // arrive.
  EXPECT_EQ(TextAt("gems/amount"), "30");
  Wait(3);
  EXPECT_EQ(TextAt("gems/amount"), "130");
}

TEST_F(PlayModeInitTest, ARaceHasItsOwnLocksAndOnlyAJoinedOneIsLeftByTheBackButton) {
  SetBattleCount(20);
  // The blank list locks no tab for good, and the extra node supplies the ranking pop-up that the
  // back button opens.
  Start(" ", R"(<node name="popups"><Canvas/><PopUpManager/>
                  <node name="RACE_RANKING" template="popups/modes/race-ranking"/></node>)");
  SwitchTo(ModeWQ::Race);
  // Twenty battles satisfy the upgrade and shop tabs; the story is still the first, which keeps
  // dungeon and card locked.
  EXPECT_THAT(LocksOf(Footer()), ElementsAre(0, 3));
  // The Card screen opens on the skills in a race, so its tab names their story, not the battles that it has had.
  ReadyAfterBattle(20);
  EXPECT_EQ(TextAt("tab-card/caption"), "Story 3\nRank 1");
  // Timeline 2 is Story 3, which the card tab asks for in a race. Setting the mode again makes the
  // footer look at its locks anew.
  Stage().Timeline = 2;
  SwitchTo(ModeWQ::Race);
  EXPECT_THAT(LocksOf(Footer()), ElementsAre(0));

  Click("back");
  // Without having joined, the back button leaves the race at once.
  EXPECT_EQ(CurrentPlayMode(), ModeWQ::Race);
  EXPECT_FALSE(IsShown("RACE_RANKING"));
  GetModel<ModelRaceProgress>().Data.IsJoined = true;
  // The way back shows where the race stands, and leaves it only when asked.
  Click("back");
  EXPECT_TRUE(IsShown("RACE_RANKING"));
  EXPECT_EQ(CurrentPlayMode(), ModeWQ::Race);
  Click("RACE_RANKING/apply");
  Wait(1.5);
  EXPECT_FALSE(IsShown("RACE_RANKING"));
  EXPECT_FALSE(IsShown("back"));
  // Back in the classic mode, twenty battles, Story 3 and Rank 1 meet the conditions of all five
  // tabs.
  EXPECT_THAT(LocksOf(Footer()), IsEmpty());
}

}  // namespace

}  // namespace vesk
