#include "game/Scripts/UIs/Tabs/TabGroup.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/layout/Layout.h"
#include "framework/Util/RoutineRunner.h"

namespace vesk {
namespace {

/// Seconds for which the cells may be changing shape after a selection.
constexpr float kRelayoutTime = 0.4F;

}  // namespace

void TabGroup::Describe(Fields& f) {
  f("tabCells", _tabCells);
  f.Optional("tabParent", _tabParent);
}

void TabGroup::Started() {
  for (int i = 0; i < CellCount(); ++i) Cell(i).OnClick.Add(this, [this, i] { OnValueChanged(i); });
  Run(Relayout());
}

void TabGroup::Init(int index) {
  _index = index;
  for (int i = 0; i < CellCount(); ++i) Cell(i).SetUp(i == index);
}

void TabGroup::Init(int index, const std::vector<int>& lockIndexes) {
  Init(index);
  SetLockState(lockIndexes);
}

void TabGroup::SetLockState(const std::vector<int>& lockIndexes) {
  for (int i = 0; i < CellCount(); ++i) Cell(i).SetLockState(std::ranges::count(lockIndexes, i) > 0);
}

void TabGroup::OnValueChanged(int index) {
  if (index == _index) return;
  _index = index;
  for (int i = 0; i < CellCount(); ++i) Cell(i).ChangeState(i == index);
  // Code may select a tab while this group is hidden, where it could run no routine itself.
  RoutineRunner::Instance()->Run(Relayout());
  OnTabChanged.Raise(index);
}

Routine TabGroup::Relayout() {
  for (float remaining = kRelayoutTime; _tabParent && remaining > 0;) {
    remaining -= Time::Delta();
    _tabParent->Arrange();
    co_await NextFrame{};
  }
}

}  // namespace vesk
