/*
 * Checks which footer tabs are locked, what their captions and the lock notice say, and who can
 * get past a lock. The tests start the shell from ShellTest, change the battle count, story or
 * rank, and then read the locks back as tab indices. Battle counts take effect with the READY
 * event, while story and rank act at once; choosing a tab by code passes a lock that stops a tap.
 */
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Screens/ScreenSwitcher.h"
#include "tests/game/shell/ShellTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FooterTest = ShellTest;

TEST_F(FooterTest, TabsAndTheProgressBarOpenAtTheSetUpAfterTheirBattle) {
  Start();
  Listen("CardTabOpen");
  // The indices follow the shell's list of screens: 0 dungeon, 1 upgrade, 2 battle, 3 card, 4
  // shop. At first the battle tab alone is open.
  EXPECT_THAT(LocksOf(Footer()), ElementsAre(0, 1, 3, 4));
  EXPECT_EQ(TextAt("tab-upgrade/caption"), "Battles 0/1");
  EXPECT_EQ(TextAt("tab-dungeon/caption"), "Story 2\nRank 1");

  SetBattleCount(1);
  // The count is already 1 here, enough for the upgrade tab, but the start of a battle must not
  // open it; the READY event below does.
  GameEvents::OnEvent().Raise({.Name = EventKind::START});
  EXPECT_THAT(LocksOf(Footer()), ElementsAre(0, 1, 3, 4));
  ReadyAfterBattle(1);
  EXPECT_THAT(LocksOf(Footer()), ElementsAre(0, 3, 4));
  EXPECT_EQ(TextAt("tab-card/caption"), "Battles 1/5");
  EXPECT_FALSE(IsShown("progress"));

  // Two READY events past the card tab's condition, so that the single "CardTabOpen" below shows
  // that the opening is announced once and not at each battle.
  ReadyAfterBattle(5);
  ReadyAfterBattle(6);
  EXPECT_THAT(LocksOf(Footer()), ElementsAre(0));
  EXPECT_TRUE(IsShown("progress"));
  EXPECT_THAT(heard, ElementsAre("CardTabOpen"));
}

TEST_F(FooterTest, TheDungeonFollowsTheStoryAndTheRankWithoutWaitingForABattle) {
  // Raised above the starting rank so that story and rank have to be met one after the other. The
  // dungeon opens when both hold, and locks again when the story goes back.
  GameConstant::Get().NeedRankToUnlockDungeon1 = 2;
  Start();
  const TabCell& dungeon = Footer().Cell(FooterTab::kDungeon);
  Stage().NextTimeline();
  EXPECT_TRUE(dungeon.IsLocked());
  Deck().RankUp();
  EXPECT_FALSE(dungeon.IsLocked());
  Stage().PrevTimeline();
  EXPECT_TRUE(dungeon.IsLocked());
}

TEST_F(FooterTest, ALockStopsATapButNotCode) {
  Start();
  Click("tab-shop");
  EXPECT_TRUE(IsShown("battle"));
  // This is the way code chooses a tab. It does not ask the lock, unlike the button that Click
  // raises.
  Footer().OnValueChanged(FooterTab::kShop);
  EXPECT_TRUE(IsShown("shop"));
  EXPECT_FALSE(IsShown("battle"));
  Click("tab-battle");
  EXPECT_TRUE(IsShown("battle"));
}

TEST_F(FooterTest, ATabLockedForGoodNamesItsConditionUntilItIsMetAndNeitherProgressNorAModeOpensIt) {
  // Locks the dungeon, card and shop tabs for good.
  Start("0 3 4");
  Listen("CardTabOpen");
  EXPECT_EQ(TextAt("tab-card/caption"), "Battles 0/5");
  EXPECT_EQ(TextAt("tab-dungeon/caption"), "Story 2\nRank 1");

  // Nine battles meet the card tab's five, so its caption has no condition left to name.
  ReadyAfterBattle(9);
  EXPECT_EQ(TextAt("tab-card/caption"), "Coming soon");
  // Timeline 20 is Story 21, far past the Story 2 that the dungeon asks for.
  Stage().Timeline = 20;
  Deck().RankUp();
  EXPECT_THAT(LocksOf(Footer()), ElementsAre(0, 3, 4));
  for (const ModeWQ mode : {ModeWQ::Race, ModeWQ::Classic}) {
    SwitchTo(mode);
    EXPECT_THAT(LocksOf(Footer()), ElementsAre(0, 3, 4));
  }
  EXPECT_EQ(TextAt("tab-dungeon/caption"), "Coming soon");
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(FooterTest, ATapOnALockedTabSaysWhatOpensItAndStillOpensNothing) {
  struct Case {
    int battles;
    std::string_view tab;
    std::string_view line;
  };
  // The cases share one shell, so the battle counts must not fall. The last one has met its five
  // battles but is locked for good, so the notice promises nothing more.
  const Case cases[] = {
      {0, "tab-upgrade", "Fight more battles to open this: 0/1"},
      {0, "tab-dungeon", "Reach Story 2, Rank 1 to open this."},
      {2, "tab-shop", "Fight more battles to open this: 2/5"},
      {9, "tab-card", "Coming soon"},
  };
  Start("0 3 4");
  for (const auto& [battles, tab, line] : cases) {
    ReadyAfterBattle(battles);
    Click(tab);
    EXPECT_TRUE(IsShown("lock-notice/panel")) << tab;
    EXPECT_EQ(TextAt("lock-notice/line"), line) << tab;
    EXPECT_TRUE(IsShown("battle")) << tab;
  }
  // The notice goes away by itself.
  Wait(3);
  EXPECT_FALSE(IsShown("lock-notice/panel"));
}

TEST_F(FooterTest, TheNavigationLockKeepsTapsOffTheFooterAndTheBackButton) {
  Start();
  // The back button is on screen in a race but not in the classic mode, so the test needs a race
  // to have something to tap.
  SwitchTo(ModeWQ::Race);
  // Looks for a tap target at the centre of the node, as a finger would. Click would not do here,
  // since it raises the button's event without any hit test.
  const auto takesTaps = [this](std::string_view path) {
    const Node& node = At(path);
    return TapTargetAt(View::Current(), node.WorldTransform().BoundsOf(node.LocalRect()).Centre()) != nullptr;
  };
  References::Instance()->Navigation->Lock();
  EXPECT_FALSE(takesTaps("tab-upgrade") || takesTaps("back"));
  References::Instance()->Navigation->Unlock();
  EXPECT_TRUE(takesTaps("tab-upgrade") && takesTaps("back"));
}

// The tips pop-up and other prompts choose tabs by code, which a lock does not stop; a tab with no screen behind it
// must leave the shown screen and the footer as they are, and stay locked.
TEST_F(FooterTest, ATabWithoutAScreenIsLockedForGoodAndChoosingItChangesNothing) {
  Start();
  // Leaves index 4 of the screen manager without a screen behind it.
  At("shop").Destroy();
  Frames();
  ScreenSwitcher& switcher = At<ScreenSwitcher>("footer");
  EXPECT_FALSE(switcher.IsReleased(FooterTab::kShop));
  // The shell, below the screens, hears the same from the switcher.
  const References& shell = *References::Instance();
  EXPECT_FALSE(shell.IsReleased(FooterTab::kShop));
  EXPECT_TRUE(shell.IsReleased(FooterTab::kBattle));
  switcher.RefreshLocks();
  EXPECT_THAT(LocksOf(Footer()), testing::Contains(FooterTab::kShop));

  Footer().OnValueChanged(FooterTab::kShop);
  EXPECT_EQ(ScreenManager::Instance()->CurrentIndex(), FooterTab::kBattle);
  EXPECT_EQ(Footer().Index(), FooterTab::kBattle);
  EXPECT_TRUE(IsShown("battle"));
  // The refused choice must not be recorded as a fault either.
  EXPECT_EQ(TakeFaults(), 0);
}

}  // namespace

}  // namespace vesk
