/*
 * Counts the steps for which a press lasts and raises the start signal when the count reaches the
 * limit. A release just clears the press; the next `Step` notices and raises the end.
 */
#include "framework/UI/LongTappable.h"

#include "engine/assets/Fields.h"

namespace vesk {

void LongTappable::Describe(Fields& f) { f("longTapTime", _longTapTime); }

void LongTappable::SetCanTap(bool canTap) {
  _canTap = canTap;
  if (canTap) return;
  // Its listeners still find the hold running.
  if (_isLongTap) OnLongTapEnd.Raise();
  Release();
  _isLongTap = false;
}

void LongTappable::Step() {
  if (!_isButtonDown) return EndLongTap();
  // With a limit of 30, the hold starts on the 30th step of the press.
  if (_isLongTap || ++_currentTapTime < _longTapTime) return;
  _isLongTap = true;
  OnLongTapStart.Raise();
}

void LongTappable::OnPointerDown(PointerEvent&) {
  if (_canTap) _isButtonDown = true;
}

void LongTappable::Release() {
  _isButtonDown = false;
  _currentTapTime = 0;
}

void LongTappable::EndLongTap() {
  if (std::exchange(_isLongTap, false)) OnLongTapEnd.Raise();
}

}  // namespace vesk
