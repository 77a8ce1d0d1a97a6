/// A speech bubble that pops open, and may close by itself after a while.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class Animator;
class Label;

class Speech : public Component {
 public:
  void Describe(Fields& f) override;

  /// These open the bubble. One that is open already stays as it is, text and all.
  void SetText(std::string text);
  void SetView();

  /// Plays the closing animation, which ends by calling `Hide`.
  void Close();
  void Hide();

  void SetAutoHideTime(int seconds) { AutoHideTime = static_cast<float>(seconds); }

  /// The seconds left until it closes; there is no countdown at 0 or less.
  float AutoHideTime = 0;

 private:
  void Step() override;

  Ref<Label> _text;
  Ref<Animator> _animator;
  bool _isOpen = false;
};

}  // namespace vesk
