/// One drawing under content/art, with the files that it uses inlined and its palette applied.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/art/BitmapEdits.h"

namespace vesk {

class ContentCheck;

struct SvgArt {
  static constexpr char kPaletteMark = '@';

  /// The run's one copy of "folder/name" or "folder/name@palette". Throws `DataError` for a name or palette that does
  /// not exist, and `ContentError` for a faulty file.
  static std::shared_ptr<const SvgArt> Load(std::string_view name);

  platform::Bitmap Rasterise(platform::PixelSize size) const;

  std::string name;
  Rect bounds;  ///< The view box in design units around the pivot, y up.
  std::optional<Borders> slice;
  std::string markup;  ///< The shapes, without the root element.
};

/// Every drawing loads, uses only what can be drawn, and shows something.
void CheckArt(ContentCheck& check);

}  // namespace vesk
