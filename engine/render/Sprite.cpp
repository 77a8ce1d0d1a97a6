/*
 * Ties a sprite's name to its shared drawing; a sprite without one has an empty name and empty
 * bounds.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Fields.h"
#include "engine/render/art/SvgArt.h"

namespace vesk {

Sprite::Sprite(std::string_view name) : _art(name.empty() ? nullptr : SvgArt::Load(name)) {}

std::string_view Sprite::Name() const { return _art ? std::string_view(_art->name) : std::string_view(); }

Rect Sprite::Bounds() const { return _art ? _art->bounds : Rect{}; }

bool Sprite::IsSliced() const { return _art && _art->slice; }

Sprite Sprite::WithPalette(std::string_view palette) const {
  // Drops an earlier palette first: "icons/gem@enemy" with "ally" becomes "icons/gem@ally".
  // Without a mark, find gives npos and the whole name stays.
  std::string name(Name().substr(0, Name().find(SvgArt::kPaletteMark)));
  if (_art && !palette.empty()) name.append(1, SvgArt::kPaletteMark).append(palette);
  return Sprite(name);
}

void Visit(Fields& f, Sprite& sprite) {
  std::string name(sprite.Name());
  Visit(f, name);
  if (!f.IsReading()) return;
  try {
    // A failed load throws before the assignment, so the sprite keeps its old drawing.
    sprite = Sprite(name);
  } catch (const DataError& error) {
    f.Fail(error.what());
  }
}

}  // namespace vesk
