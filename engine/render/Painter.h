/// What a graphic draws with. Rectangles are in the local units of the graphic's node, y up.
#pragma once

#include "engine/render/Visual.h"
#include "engine/render/art/Rasters.h"

namespace vesk {

class Sprite;

/// How one sprite is coloured and cut.
struct Paint {
  Color color;
  float flash = 0;        ///< 1 is a white silhouette.
  float sectorStart = 0;  ///< In turns, clockwise from the top.
  float sectorSweep = 1;  ///< In turns; negative runs counter-clockwise.
};

platform::Pixel ToPixel(Color color);

class Painter {
 public:
  Painter(platform::Graphics& graphics, Rasters& rasters, bool followsLastFrame);

  /// Turns to the next graphic. `toScreen` takes its local units to pixels.
  void Prepare(const Transform& toScreen, const Rect& clip, const GroupLook& look);

  /// A painter for a part of the graphic that has a place, turn and scale of its own.
  Painter Within(const Transform& part) const;

  /// How many pixels one local unit covers, along the axis that is stretched most.
  float PixelsPerUnit() const;

  /// False in a frame that follows no other, such as a screenshot's: no size can be told to be changing then.
  bool FollowsLastFrame() const { return _followsLastFrame; }

  /// False if `rect` lies wholly outside the clip, so that nothing need be prepared for it.
  bool Shows(const Rect& rect) const;

  void FillRect(const Rect& rect, Color color);
  void DrawTexture(const platform::Texture& texture, const Rect& rect, Color color);

  void DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) { DrawPart(sprite, rect, rect, paint); }

  /// Stretches the sprite over `rect`, and shows only what falls in `shown`.
  void DrawPart(const Sprite& sprite, const Rect& rect, const Rect& shown, const Paint& paint);

  /// Covers `shown` with copies of the sprite, one of which lies over `tile`.
  void DrawTiles(const Sprite& sprite, const Rect& tile, const Rect& shown, const Paint& paint);

  /// Stretches the middle of a sprite that has borders, which are drawn at `borderScale` units to the design unit.
  void DrawSliced(const Sprite& sprite, const Rect& rect, const Rect& shown, float borderScale, const Paint& paint);

 private:
  platform::Quad QuadOf(const Rect& rect) const;
  platform::Pixel Tinted(Color color) const;
  RasterFinish FinishOf(const Paint& paint) const;
  void DrawRaster(const RasterRecipe& recipe, const Rect& rect, const Rect& shown, Color color);

  platform::Graphics& _graphics;
  Rasters& _rasters;
  bool _followsLastFrame;
  Transform _toScreen;
  Vec2 _pixelsPerUnit;
  Rect _clip;
  GroupLook _look;
};

}  // namespace vesk
