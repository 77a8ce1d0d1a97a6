/// Which of the footer's tabs have a screen that progress can open. The footer's screen switcher knows, and answers
/// the shell, which lies below the screens, through this.
#pragma once

namespace vesk {

class ReleasedTabs {
 public:
  /// False for a tab that is locked for good.
  virtual bool IsReleased(int tab) const = 0;

 protected:
  ~ReleasedTabs() = default;
};

}  // namespace vesk
