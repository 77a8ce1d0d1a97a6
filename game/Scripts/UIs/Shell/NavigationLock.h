/// Keeps the player on the current screen: a battle whose screen had been left would have nobody to hear its end.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class CanvasGroup;

class NavigationLock : public Component {
 public:
  void Describe(Fields& f) override;

  /// Stops taps only; code can still select a tab. Locks do not nest.
  void Lock() { SetTappable(false); }
  void Unlock() { SetTappable(true); }
  /// True from the battle button until the result is closed.
  bool IsLocked() const { return _isLocked; }

 private:
  void SetTappable(bool tappable);

  std::vector<Ref<CanvasGroup>> _controls;
  bool _isLocked = false;
};

}  // namespace vesk
