/*
 * Switches screens by leaving one and initialising another, and records the index of the one
 * shown.
 */
#include "framework/Architecture/Flow/Screen/ScreenManager.h"

#include "engine/assets/Fields.h"
#include "framework/EventSystem/EventManager.h"

namespace vesk::QZ {

void ScreenManager::Describe(Fields& f) { f("screens", _screens); }

bool ScreenManager::HasScreen(int index) const {
  return index >= 0 && index < std::ssize(_screens) && _screens[static_cast<std::size_t>(index)];
}

void ScreenManager::Init(int index) {
  // Fetched first, so that an index outside the screens throws before anything changes.
  ScreenObjectBase& shown = *Slot(index);
  _currentScreenIndex = index;
  for (const auto& screen : _screens) {
    if (screen == &shown) {
      shown.Init();
    } else if (screen) {
      screen->Leave();
    }
  }
}

void ScreenManager::MoveScreen(int prevIndex, int nextIndex) {
  if (!HasScreen(nextIndex)) return;
  ScreenObjectBase& next = *Slot(nextIndex);
  // Leaving comes before `Init`, so a reload, where both indexes are equal, ends with the screen
  // active.
  if (HasScreen(prevIndex)) Slot(prevIndex)->Leave();
  next.Init();
  _currentScreenIndex = nextIndex;
  Ev::Utils::MoveScreen(next.Name());
}

}  // namespace vesk::QZ
