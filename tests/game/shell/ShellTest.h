/// The real header, footer and Card screen around screens that have no content, so that no battle gets in the way.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/Screen/ScreenManager.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Events/EventKind.h"
#include "framework/Events/GameEvents.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "tests/support/EngineTest.h"

namespace vesk {

// A screen whose hooks do nothing, so that the screen manager has something to open and leave.
// Start puts it into the scene through the "blank" template.
class BlankScreen : public ScreenObjectBase {
 public:
  std::string_view Name() const override { return "Blank"; }

 private:
  void _Init() override {}
  void _Leave() override {}
};

// The constructor loads the managers and models. A test then prepares the models, calls Start to
// build the shell on top of them, and drives it with the helpers below. The helpers that reach the
// footer or a path in the shell work only after Start.
class ShellTest : public EngineTest {
 protected:
  ShellTest() { LoadManagers(); }

  // Call this again after a relaunch and before using a model. BlankScreen has to be registered
  // before Start loads a scene that names it as a tag.
  void LoadManagers() {
    TypeRegistry::Get().Add<BlankScreen>();
    LoadScene(R"(
      <node><EventManager/></node>
      <node><MasterData masterDataList="MasterDataList"/></node>
      <node><Models modelLists="models/lists/framework models/lists/game"/></node>
      <node template="managers/sound"/>)");
    Ev::EventManager::Instance();
    Frames();
  }

  /// An empty attribute would leave the real footer's list in place; a blank one clears it.
  /// `more` is put into the shell as it stands.
  void Start(const std::string& lockedForGood = " ", const std::string& more = "") {
    // The node starts inactive, so a blank screen counts as shown only once something has opened
    // it.
    WriteContent("templates/blank.xml", R"(<template><node active="false"><BlankScreen/></node></template>)");
    // The order in the screens attribute gives the tab indices: dungeon 0, upgrade 1, battle 2,
    // card 3, shop 4. The default index 2 therefore opens the battle screen, and a lockedForGood
    // of "0 3 4" means dungeon, card and shop.
    LoadScene(Format(R"(
      <node template="managers/scene-services"/>
      <node><PlayModeManager/></node>
      <node name="shell">
        <Canvas/>
        <References FadeInOutPanel="fade" HeaderText="title" FooterUI="footer" Navigation="."/>
        <NavigationLock controls="footer back"/>
        <ScreenManager screens="dungeon upgrade battle card shop"/>
        <node name="dungeon" template="blank"/>
        <node name="battle" template="blank"/>
        <node name="shop" template="blank"/>
        <node name="card" template="screens/card"/>
        <node name="upgrade" template="screens/tabbed" tabs="first second" pages="upgrades evolution">
          <ScreenUpgrade footerTabSwitcher="."/>
          <node name="upgrades" active="false"/>
          <node name="evolution" active="false"/>
          <override path="subtabs">
            <node name="first" template="ui/subtab"/>
            <node name="second" template="ui/subtab"/>
          </override>
        </node>
        <node name="progress"/>
        <node name="header" template="shell/header"/>
        <node name="footer" template="shell/footer">
          <ScreenSwitcher defaultScreenIndex="2" battleProgress="progress" lockedScreenIndexes="{0}"/>
        </node>
        <node template="managers/claim" channel="channels/claims/gem" currency="Gem" counter="gems"/>
        <node name="fade" template="effects/fade"/>
        <node name="lock-notice" template="shell/lock-notice"/>
        <node>
          <PlayModeInit screenSwitcher="footer" footerTabGroup="footer" backBtn="back" cashStackView="cash"
                        gemStackView="gems" giveGemEvent="channels/claims/gem"/>
        </node>
        {1}
      </node>)",
                     lockedForGood, more));
    // Lets the new scene run for two frames before a test looks at it.
    Frames(2);
  }

  /// Stands for the contents that later features give the card screen's pages: a sub-tab with an empty page stays
  /// locked.
  void FillCardPages() {
    // One child is enough, as only an empty page keeps its sub-tab locked. The cards page is not
    // in the list.
    for (const char* page : {"skills-page", "runes-page", "heroes-page"}) At(page).AddChild("contents");
  }

  static ModelWalletDouble& Wallet() { return GetModel<ModelWalletDouble>(); }
  static LevelOfStageData& Stage() { return GetModel<ModelLevelOfStage>().Data; }
  static PlayerDeckData& Deck() { return GetModel<ModelPlayerDeck>().Data; }
  // Goes through References, which is part of the scene that Start loads.
  static TabGroup& Footer() { return References::Instance()->FooterTabs(); }

  // Writes the count straight into the model and raises no event, so an open footer does not
  // notice it yet.
  static void SetBattleCount(int count) { GetModel<ModelUserProperty>().Data.TotalLevel().StartCount = count; }
  // Sets the count first and then reports the set-up after a battle, because listeners read the
  // count when READY arrives. ReadyAfterBattle(1), for example, opens the upgrade tab, whose
  // caption was "Battles 0/1".
  static void ReadyAfterBattle(int count) {
    SetBattleCount(count);
    GameEvents::OnEvent().Raise({.Name = EventKind::READY});
  }

  // Gives the indices in ascending order, so tests can compare them with ElementsAre. An empty
  // result means that every tab of the group is open.
  static std::vector<int> LocksOf(const TabGroup& group) {
    std::vector<int> locks;
    for (int i = 0; i < std::ssize(group.TabCells()); ++i) {
      if (group.Cell(i).IsLocked()) locks.push_back(i);
    }
    return locks;
  }

  // Raises the button's event directly, so neither a covering node nor the navigation lock stops
  // it. A test of whether a tap gets through needs a hit test instead.
  void Click(std::string_view path) {
    At<Button>(path).OnClick.Raise();
    Frames(2);
  }

  // The change of mode happens behind a fade; the wait outlasts it. Calling SetPlayMode alone
  // leaves the old mode's figures on screen for a moment.
  void SwitchTo(ModeWQ mode) {
    PlayModeManager::Instance()->SetPlayMode(mode);
    Wait(1.5);
  }

  /// Adds `name` to `heard` each time the bus carries it.
  void Listen(const std::string& name) {
    // Repeats are kept, so a check for a single entry also proves that the event came just once.
    Ev::EventManager::StartListening(name, &Root(), [this, name] { heard.push_back(name); });
  }

  const std::string& TextAt(std::string_view path) { return At<Label>(path).Text(); }
  // An inactive parent hides the node too. Being covered by another node does not count.
  bool IsShown(std::string_view path) { return At(path).IsActiveInTree(); }

  std::vector<std::string> heard;
};

}  // namespace vesk
