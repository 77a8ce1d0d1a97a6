/*
 * Both overloads end in Show; the keyed one also stores the key and enables the component, while
 * the direct one disables it and leaves the stored key as it was.
 */
#include "game/Scripts/UIs/Widgets/SpriteSetter.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"

namespace vesk {

void SpriteSetter::Describe(Fields& f) {
  f.Optional("image", _image);
  f.Optional("renderer", _renderer);
  f("key", _key);
}

void SpriteSetter::SetSprite(std::string key) {
  SetEnabled(true);
  // The key came in by value, so Woke can pass _key itself.
  _key = std::move(key);
  Show(GetData<SharedResources>().GetSprite(_key));
}

void SpriteSetter::SetSprite(const Sprite& sprite) {
  SetEnabled(false);
  Show(sprite);
}

void SpriteSetter::Show(const Sprite& sprite) {
  if (_image) _image->SetSprite(sprite);
  if (_renderer) _renderer->SetSprite(sprite);
}

}  // namespace vesk
