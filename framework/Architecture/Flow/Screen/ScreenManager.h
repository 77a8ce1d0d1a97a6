/// Keeps exactly one footer screen active, and announces each move on the named event bus.
#pragma once

#include <vector>

#include "framework/Architecture/Flow/Screen/ScreenObjectBase.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk::QZ {

/// A move to an index outside the screens, or to an empty slot, changes nothing.
class ScreenManager : public SingletonBehaviour<ScreenManager> {
 public:
  void Describe(Fields& f) override;

  int CurrentIndex() const { return _currentScreenIndex; }
  ScreenObjectBase& Current() const { return *Slot(_currentScreenIndex); }

  /// False for an empty slot or an index outside the screens.
  bool HasScreen(int index) const;

  /// Null for an empty slot. Throws if the screen is of another class.
  template <class T>
  T* GetScreen(int index) const {
    return Slot(index) ? &dynamic_cast<T&>(*Slot(index)) : nullptr;
  }

  /// Shows one screen and leaves all others, without an announcement.
  void Init(int index);

  void MoveScreen(int nextIndex) { MoveScreen(_currentScreenIndex, nextIndex); }
  void MoveScreen(int prevIndex, int nextIndex);
  void Reload() { MoveScreen(_currentScreenIndex); }

 private:
  const Ref<ScreenObjectBase>& Slot(int index) const { return _screens.at(static_cast<std::size_t>(index)); }

  std::vector<Ref<ScreenObjectBase>> _screens;
  int _currentScreenIndex = 0;
};

}  // namespace vesk::QZ

namespace vesk {

using QZ::ScreenManager;

}  // namespace vesk
