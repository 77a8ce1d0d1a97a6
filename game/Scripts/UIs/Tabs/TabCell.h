/// One tab of a `TabGroup`: selected or not, and open or locked behind a caption.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class Animator;
class Button;
class Image;
class Label;

class TabCell : public Component {
 public:
  void Describe(Fields& f) override;

  bool IsOn() const { return _isOn; }
  /// Selects or deselects without raising `OnValueChanged`.
  void SetUp(bool isOn);
  void ChangeState(bool isOn);

  bool IsLocked() const { return _isLocked; }
  void SetLockState(bool isLock);
  /// An empty text hides the caption.
  void SetLockDescription(const std::string& text);
  /// What a tap on the locked cell says. Without one, it reads out the caption.
  void SetLockLine(std::string line) { _lockLine = std::move(line); }

  Signal<bool> OnValueChanged;
  /// Never raised while the cell is locked.
  Signal<> OnClick;

 private:
  void Started() override;
  void OnButtonClicked();
  void AnswerLockedTap();
  void ShowSelection();

  Ref<Button> _button;
  Ref<Image> _lockedImg;
  std::vector<Ref<Node>> _unlockedObjects;
  std::vector<Ref<Node>> _lockedObjects;
  Ref<Animator> _animator;
  Ref<Label> _lockDescription;
  std::string _lockLine;
  bool _isOn = false;
  bool _isLocked = false;
};

}  // namespace vesk
