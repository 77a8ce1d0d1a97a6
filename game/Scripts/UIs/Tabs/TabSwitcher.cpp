/*
 * Follows a tab group and keeps one container visible to match it. The first `Init` subscribes to
 * the group; later ones only go back to the default tab.
 */
#include "game/Scripts/UIs/Tabs/TabSwitcher.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "game/Scripts/UIs/Tabs/TabGroup.h"

namespace vesk {

void TabSwitcher::Describe(Fields& f) {
  f("defaultTabIndex", _defaultTabIndex);
  f("tabGroup", _tabGroup);
  f("tabContainers", _tabContainers);
  f("resetOnEnable", _resetOnEnable);
}

Node* TabSwitcher::Container(int index) const {
  return index >= 0 && index < std::ssize(_tabContainers) ? _tabContainers[static_cast<std::size_t>(index)].Get()
                                                          : nullptr;
}

TabGroup& TabSwitcher::GetTabGroup() const { return *_tabGroup; }

void TabSwitcher::Enabled() {
  // The first enabling is left to `Started`; from the second on, this resets the tab.
  if (_resetOnEnable && !_isInit) Init();
}

void TabSwitcher::Init() {
  _tabGroup->Init(_defaultTabIndex);
  ShowContainer(_defaultTabIndex);
  // Subscribes on the first run only, or each reset would add another listener.
  if (_isInit) _tabGroup->OnTabChanged.Add(this, &TabSwitcher::ShowContainer);
  _isInit = false;
}

void TabSwitcher::SetTabIndex(int index) {
  _defaultTabIndex = index;
  Init();
}

void TabSwitcher::ShowContainer(int index) {
  // Unlike `Container`, this throws for an index without a container.
  const Ref<Node>& chosen = _tabContainers.at(static_cast<std::size_t>(index));
  for (const auto& container : _tabContainers) {
    // The chosen container is skipped, so one that is already visible is not switched off and on.
    if (container != chosen) container->SetActive(false);
  }
  chosen->SetActive(true);
}

}  // namespace vesk
