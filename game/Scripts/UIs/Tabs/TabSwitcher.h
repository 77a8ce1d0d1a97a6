/// Shows the container of the selected tab and hides the others.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class TabGroup;

class TabSwitcher : public Component {
 public:
  void Describe(Fields& f) override;

  /// Goes to the default tab, without the group announcing it.
  void Init();
  /// Makes this the default tab and goes to it.
  void SetTabIndex(int index);
  int DefaultTabIndex() const { return _defaultTabIndex; }
  /// What the tab shows, or null.
  Node* Container(int index) const;

  TabGroup& GetTabGroup() const;

 private:
  void Enabled() override;
  void Started() override { Init(); }
  void ShowContainer(int index);

  int _defaultTabIndex = 0;
  Ref<TabGroup> _tabGroup;
  std::vector<Ref<Node>> _tabContainers;
  bool _resetOnEnable = true;
  /// True until the first `Init`.
  bool _isInit = true;
};

}  // namespace vesk
