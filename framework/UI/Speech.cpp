/*
 * Opens the bubble by switching its node off and on, and closes it through an animator trigger, by
 * request or when the countdown runs out.
 */
#include "framework/UI/Speech.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace vesk {

void Speech::Describe(Fields& f) {
  f("text", _text);
  f("animator", _animator);
  f("AutoHideTime", AutoHideTime);
  f.Operation("Close", [this] { Close(); });
  f.Operation("Hide", [this] { Hide(); });
}

void Speech::Step() {
  if (AutoHideTime <= 0) return;
  AutoHideTime -= Time::Delta();
  // The countdown is spent by now, so a bubble opened later stays until a new time is set.
  if (AutoHideTime <= 0) Close();
}

void Speech::SetText(std::string text) {
  if (_isOpen) return;
  _text->SetText(std::move(text));
  SetView();
}

void Speech::SetView() {
  if (_isOpen) return;
  // Showing it afresh restarts the opening animation.
  GetNode().SetActive(false);
  GetNode().SetActive(true);
  _isOpen = true;
}

void Speech::Close() {
  if (!_isOpen) return;
  _animator->SetTrigger("close");
  // Counts as closed while the animation still plays, so new text can open it again at once.
  _isOpen = false;
}

void Speech::Hide() {
  GetNode().SetActive(false);
  _isOpen = false;
}

}  // namespace vesk
