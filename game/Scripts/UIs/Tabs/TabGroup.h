/// A row of tabs of which one is selected.
#pragma once

#include <vector>

#include "game/Scripts/UIs/Tabs/TabCell.h"

namespace vesk {

class Layout;

class TabGroup : public Component {
 public:
  void Describe(Fields& f) override;

  const std::vector<Ref<TabCell>>& TabCells() const { return _tabCells; }
  TabCell& Cell(int index) const { return *_tabCells.at(static_cast<std::size_t>(index)); }
  int Index() const { return _index; }

  /// Selects without raising anything.
  void Init(int index);
  void Init(int index, const std::vector<int>& lockIndexes);

  /// Locks these cells and opens all others.
  void SetLockState(const std::vector<int>& lockIndexes);

  /// Selects as a tap does. A lock stops only taps, not this.
  void OnValueChanged(int index);

  Signal<int> OnTabChanged;

 private:
  void Started() override;
  Routine Relayout();
  int CellCount() const { return static_cast<int>(_tabCells.size()); }

  std::vector<Ref<TabCell>> _tabCells;
  Ref<Layout> _tabParent;
  int _index = 0;
};

}  // namespace vesk
