/// Binds the footer's tabs to the screens, and opens each tab when the player has come far enough.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/UIs/Shell/ReleasedTabs.h"

namespace vesk {

class TabGroup;
struct GameEvent;

class ScreenSwitcher : public Component, public ReleasedTabs {
 public:
  void Describe(Fields& f) override;

  /// Once, when the game scene starts. It opens the default screen.
  void Init();
  /// Works the locks out anew, for progress that may also have gone back.
  void RefreshLocks();
  /// Makes each locked tab say what it waits for, also after the play mode has changed the locks.
  void RefreshCaptions();

  bool IsReleased(int tab) const override;
  /// The tabs that are locked for good, followed by `locks`.
  std::vector<int> WithPermanentLocks(const std::vector<int>& locks) const;

 private:
  void FindLocks();
  void WatchProgress();
  void OnGameEvent(const GameEvent& event);
  void OpenTabsEarnedByBattles();
  void RefreshDungeonLock();
  void ShowCardLockOfTimedMode();
  void ShowLock(int tab, bool isDue, std::string caption, std::string line);
  void ApplyLocks();

  int _defaultScreenIndex = 0;
  Ref<TabGroup> _tabGroup;
  std::vector<int> _lockedScreenIndexes;
  Ref<Node> _battleProgress;
  bool _isBattleProgressHeldBack = false;
  /// The tabs that progress has not opened yet.
  std::vector<int> _list;
};

}  // namespace vesk
