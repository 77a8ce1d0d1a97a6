/*
 * Records the lock and passes it to every listed control group, so the flag and the taps change
 * together.
 */
#include "game/Scripts/UIs/Shell/NavigationLock.h"

#include "engine/assets/Fields.h"
#include "engine/render/CanvasGroup.h"

namespace vesk {

void NavigationLock::Describe(Fields& f) { f("controls", _controls); }

void NavigationLock::SetTappable(bool tappable) {
  _isLocked = !tappable;
  for (const auto& control : _controls) control->SetTakesTaps(tappable);
}

}  // namespace vesk
