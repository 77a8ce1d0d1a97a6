/*
 * Decides which footer tabs are locked and what a locked tab says, and moves the screens when a
 * tab is chosen. Two sources of locks meet here: progress locks, kept in _list, and locks for
 * good, which come from the configured indexes and from tabs without a screen. They are merged
 * only when handed to the tab group, so _list holds progress alone. Init sets up the listeners and
 * the first state; afterwards game events and dungeon progress take tabs off _list, while
 * RefreshLocks rebuilds it from nothing.
 */
#include "game/Scripts/Screens/ScreenSwitcher.h"

#include <algorithm>
#include <array>

#include "engine/assets/Fields.h"
#include "framework/Architecture/Flow/Screen/ScreenManager.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Events/EventKind.h"
#include "framework/Events/GameEvents.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/UIs/Shell/LockCaptions.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"
#include "game/Scripts/UIs/Tabs/TabCell.h"
#include "game/Scripts/UIs/Tabs/TabGroup.h"

namespace vesk {
namespace {

// The tab opens as soon as the number of started battles reaches needCount: with a need of 5, four
// starts keep it locked and the fifth opens it.
struct BattleLock {
  int tab;
  int needCount;
};

// Built anew on each call, so the thresholds are the ones GameConstant holds at that moment.
std::array<BattleLock, 3> BattleLocks() {
  const GameConstant& tuning = GameConstant::Get();
  return {{{FooterTab::kUpgrade, tuning.UpgradeOpenBattleCount},
           {FooterTab::kCard, tuning.CardOpenBattleCount},
           {FooterTab::kShop, tuning.ShopOpenBattleCount}}};
}

int StartCount() { return GetModel<ModelUserProperty>().Data.StartCount(); }

bool IsBattleProgressEarned() { return StartCount() >= GameConstant::Get().ProgressBattleCount; }

}  // namespace

void ScreenSwitcher::Describe(Fields& f) {
  f("defaultScreenIndex", _defaultScreenIndex);
  f("tabGroup", _tabGroup);
  f("lockedScreenIndexes", _lockedScreenIndexes);
  f.Optional("battleProgress", _battleProgress);
  // Has to follow the reading of both fields above, since IsReleased looks into
  // _lockedScreenIndexes.
  f.Check(IsReleased(_defaultScreenIndex), "the default screen must not be locked for good");
}

void ScreenSwitcher::Init() {
  _tabGroup->OnTabChanged.Add(this, [this](int index) {
    const Ref<ScreenManager> screens = ScreenManager::Instance();
    screens->MoveScreen(index);
    // A tab chosen by code may have no screen behind it; the footer then stays with the one that is shown.
    if (screens->CurrentIndex() != index) _tabGroup->Init(screens->CurrentIndex());
  });
  // The locks must be found before the tab group starts, because its Init takes them. The captions
  // come after it, because the one for the Card tab depends on whether the cell is locked.
  FindLocks();
  WatchProgress();
  _tabGroup->Init(_defaultScreenIndex, WithPermanentLocks(_list));
  RefreshCaptions();
  ScreenManager::Instance()->Init(_defaultScreenIndex);
}

// Without a ScreenManager the screens can't be asked, so then only the configured indexes count.
bool ScreenSwitcher::IsReleased(int tab) const {
  const Ref<ScreenManager> screens = ScreenManager::Instance();
  const bool hasScreen = !screens || screens->HasScreen(tab);
  return hasScreen && std::ranges::count(_lockedScreenIndexes, tab) == 0;
}

// A tab that is locked for both reasons appears twice. With 4 configured, no screen behind tab 2
// and `locks` of 4 and 1, the result is 4, 2, 4, 1.
std::vector<int> ScreenSwitcher::WithPermanentLocks(const std::vector<int>& locks) const {
  std::vector<int> all = _lockedScreenIndexes;
  for (int tab = 0; tab < std::ssize(_tabGroup->TabCells()); ++tab) {
    if (!IsReleased(tab) && std::ranges::count(all, tab) == 0) all.push_back(tab);
  }
  all.insert(all.end(), locks.begin(), locks.end());
  return all;
}

void ScreenSwitcher::RefreshLocks() {
  FindLocks();
  ApplyLocks();
  RefreshCaptions();
}

// Rebuilds _list but leaves the tab group as it is; the caller has to pass the locks on.
void ScreenSwitcher::FindLocks() {
  _isBattleProgressHeldBack = !IsBattleProgressEarned();
  if (_battleProgress) _battleProgress->SetActive(!_isBattleProgressHeldBack);
  _list.clear();
  for (const auto& [tab, needCount] : BattleLocks()) {
    if (StartCount() < needCount) _list.push_back(tab);
  }
  if (!ModelLevelOfStage::IsUnlockDungeon()) _list.push_back(FooterTab::kDungeon);
}

void ScreenSwitcher::WatchProgress() {
  GameEvents::OnEvent().Add(this, &ScreenSwitcher::OnGameEvent);
  // A dungeon that is already open needs no watching; from then on only RefreshLocks looks at its
  // condition again.
  if (ModelLevelOfStage::IsUnlockDungeon()) return;
  GetModel<ModelLevelOfStage>().Data.OnTimelineChanged.Add(this, &ScreenSwitcher::RefreshDungeonLock);
  PlayModeManager::GetPlayerDeckData().OnRankUp.Add(this, &ScreenSwitcher::RefreshDungeonLock);
}

void ScreenSwitcher::OnGameEvent(const GameEvent& event) {
  if (event.Name != EventKind::READY) return;
  if (_isBattleProgressHeldBack && IsBattleProgressEarned()) {
    _isBattleProgressHeldBack = false;
    if (_battleProgress) _battleProgress->SetActive(true);
  }
  OpenTabsEarnedByBattles();
  // Runs even if no tab has opened, because the captions carry the battle count.
  RefreshCaptions();
}

void ScreenSwitcher::OpenTabsEarnedByBattles() {
  for (const auto& [tab, needCount] : BattleLocks()) {
    // The count is tested first, so a tab still short of battles is not erased. An erase that
    // removes nothing means the tab was opened earlier, which keeps the event below from firing
    // again at every READY.
    if (StartCount() < needCount || std::erase(_list, tab) == 0) continue;
    // Applied before the event, so that its listeners find the tab group up to date.
    ApplyLocks();
    if (tab == FooterTab::kCard && IsReleased(tab)) Ev::EventManager::TriggerEvent("CardTabOpen");
  }
}

void ScreenSwitcher::RefreshDungeonLock() {
  // Erasing first keeps the dungeon from being listed twice when progress is reported while it
  // stays locked.
  std::erase(_list, FooterTab::kDungeon);
  if (!ModelLevelOfStage::IsUnlockDungeon()) _list.push_back(FooterTab::kDungeon);
  ApplyLocks();
  RefreshCaptions();
}

void ScreenSwitcher::ApplyLocks() { _tabGroup->SetLockState(WithPermanentLocks(_list)); }

void ScreenSwitcher::RefreshCaptions() {
  const GameConstant& tuning = GameConstant::Get();
  const int story = tuning.NeedStoryToUnlockDungeon1;
  const int rank = tuning.NeedRankToUnlockDungeon1;
  ShowLock(FooterTab::kDungeon, ModelLevelOfStage::IsUnlockDungeon(), StoryAndRankCaption(story, rank),
           StoryAndRankLine(story, rank));
  for (const auto& [tab, needCount] : BattleLocks()) {
    ShowLock(tab, StartCount() >= needCount, GetFotterBattleCount(StartCount(), needCount),
             BattleCountLine(StartCount(), needCount));
  }
  // Must come last, as it replaces the battle caption that the loop has just given the Card tab.
  ShowCardLockOfTimedMode();
}

// In a timed mode the Card screen opens on the skills, so its tab waits for them, whatever the battles say.
void ScreenSwitcher::ShowCardLockOfTimedMode() {
  TabCell& cell = _tabGroup->Cell(FooterTab::kCard);
  if (CurrentPlayMode() == ModeWQ::Classic || !cell.IsLocked()) return;
  const GameConstant& tuning = GameConstant::Get();
  const int story = tuning.NeedStoryToUnlockSkillTab;
  const int rank = tuning.NeedRankToUnlockSkillTab;
  if (ModelLevelOfStage::IsUnlockSkill()) {
    const std::string comingSoon = Localizer::Localize("coming_soon");
    cell.SetLockDescription(comingSoon);
    cell.SetLockLine(comingSoon);
  } else {
    cell.SetLockDescription(StoryAndRankCaption(story, rank));
    cell.SetLockLine(StoryAndRankLine(story, rank));
  }
}

// A tab that is locked for good names the condition that will open it; once that is met, it can only say that it is
// on its way.
void ScreenSwitcher::ShowLock(int tab, bool isDue, std::string caption, std::string line) {
  if (isDue && !IsReleased(tab)) caption = line = Localizer::Localize("coming_soon");
  TabCell& cell = _tabGroup->Cell(tab);
  cell.SetLockDescription(caption);
  cell.SetLockLine(std::move(line));
}

}  // namespace vesk
