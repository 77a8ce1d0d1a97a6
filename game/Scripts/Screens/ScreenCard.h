/// The home screen of the collections. Its sub-tabs open with the classic story, and the timed modes allow only some.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/Architecture/Flow/Screen/ScreenObjectBase.h"
#include "game/Scripts/UIs/Shell/CardSubTabs.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"

namespace vesk {

class TabSwitcher;

class ScreenCard : public ScreenObjectBase, public CardSubTabs {
 public:
  void Describe(Fields& f) override;
  std::string_view Name() const override { return ScreenNames::Card; }

  void ChangeTab(int id) override;

  /// False for a sub-tab whose page has nothing in it yet, which stays locked whatever the progress.
  bool IsTabBuilt(int tab) const;
  bool IsTabOpen(int tab) const override;

 private:
  void Started() override;
  void _Init() override;
  void _Leave() override {}

  void InitTab();
  void OnTabChanged(int index);
  void LockByProgress(std::vector<int>& locks);
  void LockByMode(std::vector<int>& locks);

  Ref<TabSwitcher> _footerTabSwitcher;
  bool _isInitTab = false;
  /// The header's text for each sub-tab.
  std::array<std::string, 4> _names{"Cards", "Skills", "Runes", "Heroes"};
};

}  // namespace vesk
