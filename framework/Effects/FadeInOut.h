/// A panel that covers the screen for a moment, so that what lies behind it can be changed unseen.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vesk {

class CanvasGroup;

class FadeInOut : public Component {
 public:
  using Callback = std::function<void()>;

  void Describe(Fields& f) override;

  /// `onFadeIn` is called while all is covered, `onFadeOut` once the panel is clear. `speed` hastens only the fade in.
  void Run(Callback onFadeIn, Callback onFadeOut = {}, float speed = 1);

 private:
  void Disabled() override { _runningFades = 0; }

  Routine Fade(Callback onFadeIn, Callback onFadeOut, float speed);
  Routine Ramp(float from, float to, float seconds, float speed);

  Ref<CanvasGroup> _cg;
  float _fadeInTime = 0.5F;
  float _actionTime = 0.25F;
  float _fadeOutTime = 0.5F;
  /// Only the last fade hides the panel: hiding it would end the others before their callbacks.
  int _runningFades = 0;
};

}  // namespace vesk
