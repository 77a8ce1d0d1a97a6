/// A piece of equipment's icon that can be tapped, with the slot's empty picture while nothing is in it and a dot for
/// what is new.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Image;

class EquipmentView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetIconEmpty(const Sprite& icon);
  /// An empty sprite shows the empty picture.
  void SetIconEquipped(const Sprite& icon);
  void SetBadge(bool isShown);
  void SetInteractable(bool isInteractable);

  /// Run by a tap on the button.
  std::function<void()> OnClick;

 private:
  void Woke() override;

  Ref<Image> _iconEmpty;
  Ref<Image> _iconEquipped;
  Ref<Node> _badge;
  Ref<Button> _button;
};

}  // namespace vesk
