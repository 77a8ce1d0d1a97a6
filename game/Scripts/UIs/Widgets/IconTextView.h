/// An icon with a text beside it, such as one item of a reward.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class Image;
class Label;
class Sprite;

class IconTextView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetIcon(const Sprite& sprite);
  void SetText(const std::string& text);

 private:
  Ref<Image> _icon;
  Ref<Label> _text;
};

}  // namespace vesk
