/// The button that sends one kind of soldier, with its picture, its cost, its lock and the tutorial's pointer.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vesk {

class Animator;
class Button;
class Image;
class Label;
class Sprite;

class SpawnBtn : public Component {
 public:
  void Describe(Fields& f) override;

  /// `onClick` takes the place of the action before it.
  void SetUP(int count, const Sprite& icon, std::function<void()> onClick);
  void SetCount(int count);
  void SetIcon(const Sprite& icon);
  void RemoveListener() { _onClick = nullptr; }

  bool IsActiveCursor() const;
  void SetActiveCursor(bool isActive);
  void SetBtnActive(bool active);
  void SetLock(bool isLocked);

 private:
  void Enabled() override;
  void Started() override;

  void OnClick();

  Ref<Button> _btn;
  Ref<Image> _icon;
  Ref<Label> _text;
  Ref<Image> _lockImage;
  /// Plays "Ready" when the button becomes usable.
  Ref<Animator> _animation;
  Ref<Node> _cursor;
  std::function<void()> _onClick;
};

}  // namespace vesk
