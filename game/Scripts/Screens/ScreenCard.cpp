/*
 * Decides which collection sub-tabs are locked and keeps the header in step with the open one.
 * Each _Init gathers one list of locks, first from story progress and then from the play mode, and
 * gives it to the tab group. Tab changes come back through OnTabChanged, which InitTab hooks up
 * once.
 */
#include "game/Scripts/Screens/ScreenCard.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/UIs/Shell/LockCaptions.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/UIs/Tabs/TabCell.h"
#include "game/Scripts/UIs/Tabs/TabGroup.h"
#include "game/Scripts/UIs/Tabs/TabSwitcher.h"

namespace vesk {
namespace {

// Both arrays are indexed by tab number, so their order must follow the tab constants.
constexpr std::array kHeaderKeys{"cards", "skills", "runes", "heroes"};
constexpr std::array kEventSuffixes{"Cards", "Skills", "Runes", "Heroes"};

struct StoryLock {
  int tab;
  int needStory;
  int needRank;
};

std::array<StoryLock, 3> StoryLocks() {
  const GameConstant& tuning = GameConstant::Get();
  return {{{ScreenCard::kSkillsTab, tuning.NeedStoryToUnlockSkillTab, tuning.NeedRankToUnlockSkillTab},
           {ScreenCard::kRunesTab, tuning.NeedStoryToUnlockRuneTab, tuning.NeedRankToUnlockRuneTab},
           {ScreenCard::kHeroesTab, tuning.NeedStoryToUnlockHeroTab, tuning.NeedRankToUnlockHeroTab}}};
}

// Skills is barred in neither timed mode, which lets LockByMode use it as the page to turn to.
std::vector<int> TabsBarredIn(ModeWQ mode) {
  switch (mode) {
    case ModeWQ::Race: return {ScreenCard::kCardsTab};
    case ModeWQ::Event: return {ScreenCard::kCardsTab, ScreenCard::kRunesTab, ScreenCard::kHeroesTab};
    default: return {};
  }
}

}  // namespace

void ScreenCard::Describe(Fields& f) { f("footerTabSwitcher", _footerTabSwitcher); }

bool ScreenCard::IsTabBuilt(int tab) const {
  const Node* page = _footerTabSwitcher->Container(tab);
  return page && page->ChildCount() > 0;
}

// Looks at content and story only, not at the mode. A tab without a StoryLock, such as Cards, is
// open as soon as it is built.
bool ScreenCard::IsTabOpen(int tab) const {
  if (!IsTabBuilt(tab)) return false;
  for (const auto& [locked, needStory, needRank] : StoryLocks()) {
    if (locked == tab) return ModelLevelOfStage::HasReached(needStory, needRank);
  }
  return true;
}

void ScreenCard::Started() {
  for (std::size_t i = 0; i < _names.size(); ++i) _names[i] = Localizer::Localize(kHeaderKeys[i]);
  InitTab();
}

void ScreenCard::InitTab() {
  // ChangeTab may come before Started; the flag keeps the handler from being added twice.
  if (_isInitTab) return;
  _footerTabSwitcher->GetTabGroup().OnTabChanged.Add(this, &ScreenCard::OnTabChanged);
  _isInitTab = true;
}

void ScreenCard::OnTabChanged(int index) {
  const auto tab = static_cast<std::size_t>(index);
  // An index outside the four tabs makes at() throw instead of reading past the array.
  References::Instance()->HeaderText->SetText(_names.at(tab));
  Ev::EventManager::TriggerEvent(std::string("ScreenCardMoveTo_") + kEventSuffixes.at(tab));
}

void ScreenCard::_Init() {
  const auto stage = StageReferrence::Instance();
  if (stage && stage->TutorialUpgradeTabCursor) stage->TutorialUpgradeTabCursor->SetActive(false);
  Localizer::Localize(*References::Instance()->HeaderText, kHeaderKeys[kCardsTab]);
  std::vector<int> locks;
  LockByProgress(locks);
  // Must follow LockByProgress, whose captions it clears on the barred tabs. In an event, a rune
  // or hero tab that the story also locks is listed twice.
  LockByMode(locks);
  _footerTabSwitcher->GetTabGroup().SetLockState(locks);
}

// A sub-tab that the story has opened but that has nothing in it yet can only say that it is on its way.
void ScreenCard::LockByProgress(std::vector<int>& locks) {
  for (const auto& [tab, needStory, needRank] : StoryLocks()) {
    const bool isDue = ModelLevelOfStage::HasReached(needStory, needRank);
    TabCell& cell = _footerTabSwitcher->GetTabGroup().Cell(tab);
    if (isDue && IsTabBuilt(tab)) {
      cell.SetLockDescription("");
      continue;
    }
    locks.push_back(tab);
    const std::string comingSoon = Localizer::Localize("coming_soon");
    // With story 3 needed and only story 2 reached, the cell names the need; once it is reached,
    // an empty page says coming_soon.
    cell.SetLockDescription(isDue ? comingSoon : StoryAndRankCaption(needStory, needRank));
    cell.SetLockLine(isDue ? comingSoon : StoryAndRankLine(needStory, needRank));
  }
}

void ScreenCard::LockByMode(std::vector<int>& locks) {
  const std::vector<int> barred = TabsBarredIn(CurrentPlayMode());
  for (const int tab : barred) {
    _footerTabSwitcher->GetTabGroup().Cell(tab).SetLockDescription("");
    locks.push_back(tab);
  }
  if (!barred.empty()) ChangeTab(kSkillsTab);
  // Back in the classic mode, a screen that a timed mode turned to an empty page turns back to the cards.
  else if (!IsTabOpen(_footerTabSwitcher->DefaultTabIndex()))
    ChangeTab(kCardsTab);
}

void ScreenCard::ChangeTab(int id) {
  // Hooks up the handler before the switch, so that this change reaches the header too.
  InitTab();
  _footerTabSwitcher->SetTabIndex(id);
}

}  // namespace vesk
