/// One of the skill slots: the picture of the skill that it holds, or the story that opens it.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Image;
class Label;

class EquippedIconView : public Component {
 public:
  void Describe(Fields& f) override;

  /// An empty `icon` leaves the slot empty.
  void SetUP(const Sprite* icon, bool isUnlock, const std::string& lockMessage, std::function<void()> onClick);

 private:
  void Woke() override;

  Ref<Button> _button;
  Ref<Image> _icon;
  Ref<Node> _unlockedGroup;
  Ref<Node> _lockedGroup;
  Ref<Label> _lockMessage;
  /// Shown in an open slot that holds no skill.
  Ref<Node> _emptyMark;
  std::function<void()> _onClick;
};

}  // namespace vesk
