/// An on/off switch whose knob slides across a coloured track.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace vesk {

class Image;

class ToggleMobileUI : public Component {
 public:
  static constexpr Color OFF_BG_COLOR{0.92F, 0.92F, 0.92F, 1};
  static constexpr Color ON_BG_COLOR{0.2F, 0.84F, 0.3F, 1};
  static constexpr float SWITCH_DURATION = 0.36F;

  void Describe(Fields& f) override;

  /// At once, and without raising `OnValueChanged`.
  void SetValue(bool value);
  /// What a tap does.
  void SwitchToggle();
  void UpdateToggle(float duration);

  bool Value = false;
  Signal<bool> OnValueChanged;

 private:
  void Started() override;

  Ref<Image> _backgroundImage;
  Ref<Node> _handle;
  /// The knob's distance from the middle.
  float _handlePosX = 0;
  Tween _sequence;
  bool _isStarted = false;
};

}  // namespace vesk
