/// Fills its node's rectangle with a sprite, or with its colour if it has none.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace vesk {

struct Paint;

class Image : public Graphic {
 public:
  enum class Fit {
    Stretch,  ///< A sprite with borders is nine-sliced.
    Contain,  ///< Keeps its shape and fits inside, centred.
    Cover,    ///< Keeps its shape, and is cut off around the node's pivot.
    Tile,     ///< Repeats at its own size.
  };

  /// The way in which the shown part grows with the fill amount. The round ones begin at the top.
  enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

  void Describe(Fields& f) override;

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  void SetFit(Fit fit) { _fit = fit; }
  void SetFill(Fill fill) { _fill = fill; }

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  /// The part of the endlessly repeated sprite that is shown, in sprites from the lower left corner: moving it
  /// scrolls the picture. A tiled image takes only the offset.
  Vec2 UvOffset() const { return _uvOffset; }
  void SetUvOffset(Vec2 offset) { _uvOffset = offset; }
  Vec2 UvSize() const { return _uvSize; }
  void SetUvSize(Vec2 size) { _uvSize = size; }

  /// Where the sprite is laid and the part of it that shows, in local units. A sprite that is sliced or repeated, or a
  /// plain colour, is not laid once: it fills what shows.
  struct Placement {
    Rect sprite;
    Rect shown;
    bool isLaidOnce = false;
  };
  Placement Placed() const;

  void Draw(Painter& painter) override;

 private:
  bool IsRound() const { return _fill == Fill::Clockwise || _fill == Fill::CounterClockwise; }
  Rect FilledPart(const Rect& rect) const;
  Paint MakePaint() const;
  void DrawSliced(Painter& painter, const Rect& rect) const;
  void DrawRepeated(Painter& painter, const Rect& rect, Vec2 tileSize) const;

  Sprite _sprite;
  Fit _fit = Fit::Stretch;
  Fill _fill = Fill::Right;
  float _fillAmount = 1;
  /// Scales borders and tiles.
  float _spriteScale = 1;
  Vec2 _uvOffset;
  Vec2 _uvSize{1, 1};
  /// Sprites a second, added to the offset.
  Vec2 _scroll;
};

}  // namespace vesk
