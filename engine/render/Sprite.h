/// A drawing by name: "icons/gem" is content/art/icons/gem.svg, and "icons/gem@enemy" is the same in another palette.
/// The drawing's origin is the sprite's pivot. A sprite is cheap to copy, and may be empty.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Geometry.h"

namespace vesk {

class Fields;
struct SvgArt;

class Sprite {
 public:
  Sprite() = default;
  /// Throws `DataError` if there is no such sprite. An empty name gives an empty sprite.
  explicit Sprite(std::string_view name);

  explicit operator bool() const { return _art != nullptr; }
  bool operator==(const Sprite&) const = default;

  std::string_view Name() const;

  /// In design units around the pivot, y up.
  Rect Bounds() const;
  Vec2 Size() const { return Bounds().Size(); }
  bool IsSliced() const;

  /// The same drawing in a palette of content/art/palettes.json, or in its own colours for an empty name.
  Sprite WithPalette(std::string_view palette) const;

  /// Only for a sprite that is not empty.
  const SvgArt& Art() const { return *_art; }

 private:
  std::shared_ptr<const SvgArt> _art;
};

void Visit(Fields& f, Sprite& sprite);

}  // namespace vesk
