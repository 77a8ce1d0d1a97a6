#include "framework/Architecture/Flow/Screen/ScreenManager.h"

#include "engine/assets/Fields.h"
#include "framework/EventSystem/EventManager.h"

namespace vesk::QZ {

void ScreenManager::Describe(Fields& f) { f("screens", _screens); }

void ScreenManager::Init(int index) {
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
  ScreenObjectBase& next = *Slot(nextIndex);
  Slot(prevIndex)->Leave();
  next.Init();
  _currentScreenIndex = nextIndex;
  Ev::Utils::MoveScreen(next.Name());
}

}  // namespace vesk::QZ
