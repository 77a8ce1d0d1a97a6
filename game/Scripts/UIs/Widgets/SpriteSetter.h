/// Gives an image, a sprite renderer or both a shared sprite by its key. It is enabled while the sprite came from a
/// key.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class Image;
class Sprite;
class SpriteRenderer;

class SpriteSetter : public Component {
 public:
  void Describe(Fields& f) override;

  const std::string& Key() const { return _key; }

  /// An unknown key clears the sprite.
  void SetSprite(std::string key);
  void SetSprite(const Sprite& sprite);

 private:
  void Woke() override { SetSprite(_key); }
  void Show(const Sprite& sprite);

  Ref<Image> _image;
  Ref<SpriteRenderer> _renderer;
  std::string _key;
};

}  // namespace vesk
