/*
 * Raises the panel's alpha to full, holds it there and lowers it again in one coroutine, with a
 * callback near each end. Run prepares the panel at once, and Fade does the timed part through
 * Ramp. Overlapping runs share one CanvasGroup and a counter that decides which of them may hide
 * the node.
 */
#include "framework/Effects/FadeInOut.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"

namespace vesk {

void FadeInOut::Describe(Fields& f) {
  f("cg", _cg);
  f("fadeInTime", _fadeInTime);
  f("actionTime", _actionTime);
  f("fadeOutTime", _fadeOutTime);
}

void FadeInOut::Run(Callback onFadeIn, Callback onFadeOut, float speed) {
  // The alpha is cleared before the node is activated, so that a panel left opaque cannot flash
  // up.
  _cg->SetAlpha(0);
  GetNode().SetActive(true);
  Component::Run(Fade(std::move(onFadeIn), std::move(onFadeOut), speed));
}

// The callbacks are guarded so that an error in one cannot leave the screen covered for good.
Routine FadeInOut::Fade(Callback onFadeIn, Callback onFadeOut, float speed) {
  ++_runningFades;
  co_await Ramp(0, 1, _fadeInTime, speed);
  co_await Seconds{_actionTime};
  if (onFadeIn) Guard(&GetNode(), onFadeIn);
  co_await Ramp(1, 0, _fadeOutTime, 1);
  if (onFadeOut) Guard(&GetNode(), onFadeOut);
  co_await NextFrame{};
  if (--_runningFades == 0) GetNode().SetActive(false);
}

Routine FadeInOut::Ramp(float from, float to, float seconds, float speed) {
  for (float t = 0; t < seconds;) {
    // A speed of 2 makes a ramp of 0.5 seconds last about 0.25.
    t += Time::Delta() * speed;
    _cg->SetAlpha(Lerp(from, to, t / seconds));
    co_await NextFrame{};
  }
  // With a duration of zero the loop is skipped, so nothing is divided by zero and this line alone
  // sets the end value.
  _cg->SetAlpha(to);
}

}  // namespace vesk
