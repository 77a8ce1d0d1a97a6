/*
 * Works out where a sprite lies in the node's rectangle and which part of it shows, and hands both
 * to the painter. `Placed` tells whether the sprite is laid once; if not, `Draw` goes on to tiles,
 * slices or a repeated stretch. Straight fills shorten the shown rectangle, while round ones leave
 * it whole and pass a sector in the paint.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/art/SvgArt.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

/// `size` laid over `rect` so that the two agree at the fraction `anchor` of each.
Rect Aligned(Vec2 size, const Rect& rect, Vec2 anchor) {
  // With anchor 0.5 in a width of 100 from 0, a size of 40 starts at 30, and one of 140 at -20,
  // overhanging both sides equally.
  const Vec2 corner = rect.min + (rect.Size() - size) * anchor;
  return {corner, corner + size};
}

// Whole sprites of travel leave a repeated picture unchanged, so only the remainder is kept, with
// the sign of the speed.
float Scrolled(float speed) { return static_cast<float>(std::fmod(speed * Time::Now(), 1.0)); }

}  // namespace

EnumNames NamesOf(Image::Fit) {
  using enum Image::Fit;
  return {{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}, {"tile", Tile}};
}

EnumNames NamesOf(Image::Fill) {
  using enum Image::Fill;
  return {{"right", Right}, {"left", Left},           {"up", Up},
          {"down", Down},   {"clockwise", Clockwise}, {"counter-clockwise", CounterClockwise}};
}

void Image::Describe(Fields& f) {
  Graphic::Describe(f);
  f("sprite", _sprite);
  f("fit", _fit);
  f("fill", _fill);
  f("amount", _fillAmount);
  f("spriteScale", _spriteScale);
  f("uvOffset", _uvOffset);
  f("uvSize", _uvSize);
  f("scroll", _scroll);
  f.Check(_fillAmount >= 0 && _fillAmount <= 1, "amount must be from 0 to 1");
  f.Check(_spriteScale > 0, "spriteScale must be above 0");
}

Image::Placement Image::Placed() const {
  const Rect rect = GetNode().LocalRect();
  if (!_sprite || !rect.HasArea()) return {rect, FilledPart(rect)};

  const Vec2 natural = _sprite.Size();
  // The smaller ratio fits inside and the larger covers: a 50 by 100 sprite in a square of 100
  // gives 1 and 2.
  const auto [toContain, toCover] = std::minmax({rect.Size().x / natural.x, rect.Size().y / natural.y});
  switch (_fit) {
    case Fit::Contain: {
      const Rect inside = Aligned(natural * toContain, rect, {0.5F, 0.5F});
      return {inside, FilledPart(inside), true};
    }
    case Fit::Cover: return {Aligned(natural * toCover, rect, GetNode().GetPlacement().pivot), FilledPart(rect), true};
    case Fit::Tile: return {rect, FilledPart(rect)};
    case Fit::Stretch: break;
  }
  const bool isLaidOnce = !_sprite.IsSliced() && _uvOffset == Vec2{} && _uvSize == Vec2{1, 1} && _scroll == Vec2{};
  return {rect, FilledPart(rect), isLaidOnce};
}

void Image::Draw(Painter& painter) {
  const Rect rect = GetNode().LocalRect();
  if (_fillAmount == 0 || !rect.HasArea()) return;
  if (!_sprite) return painter.FillRect(FilledPart(rect), GetColor());

  if (const Placement placed = Placed(); placed.isLaidOnce) {
    return painter.DrawPart(_sprite, placed.sprite, placed.shown, MakePaint());
  }
  if (_fit == Fit::Tile) return DrawRepeated(painter, rect, _sprite.Size() * _spriteScale);
  // Borders are tested before the uv part, so a sliced sprite ignores offset, size and scroll.
  if (_sprite.IsSliced()) return DrawSliced(painter, rect);
  // A uv size of 2 makes tiles half the rectangle's width, so two fit across. At zero or below
  // nothing is drawn, which also keeps the division sound.
  if (_uvSize.x > 0 && _uvSize.y > 0)
    DrawRepeated(painter, rect, {rect.Size().x / _uvSize.x, rect.Size().y / _uvSize.y});
}

Rect Image::FilledPart(const Rect& rect) const {
  const Vec2 empty = rect.Size() * (1 - _fillAmount);
  switch (_fill) {
    case Fill::Right: return {rect.min, {rect.max.x - empty.x, rect.max.y}};
    case Fill::Left: return {{rect.min.x + empty.x, rect.min.y}, rect.max};
    case Fill::Up: return {rect.min, {rect.max.x, rect.max.y - empty.y}};
    case Fill::Down: return {{rect.min.x, rect.min.y + empty.y}, rect.max};
    default: return rect;
  }
}

Paint Image::MakePaint() const {
  Paint paint{GetColor(), Flash()};
  // The sign carries the direction. A full amount gives 1 or -1, which the painter takes as uncut.
  if (IsRound()) paint.sectorSweep = _fill == Fill::Clockwise ? _fillAmount : -_fillAmount;
  return paint;
}

/// A bar keeps both of its rounded ends as it shortens, and is cut off only once they meet.
void Image::DrawSliced(Painter& painter, const Rect& rect) const {
  // Needs a sprite with borders, as `Draw` has tested.
  const Borders& borders = *_sprite.Art().slice;
  const Vec2 borderSize{borders.left + borders.right, borders.top + borders.bottom};
  // Borders shrink together when the rectangle cannot hold them: two of 20 in a width of 30 get a
  // scale of 0.75.
  const float borderScale = std::min({_spriteScale, rect.Size().x / borderSize.x, rect.Size().y / borderSize.y});
  const Rect shown = FilledPart(rect);
  const Vec2 size{std::max(shown.Size().x, borderSize.x * borderScale),
                  std::max(shown.Size().y, borderSize.y * borderScale)};
  // These two fills keep the right or upper edge in place, so the bar is aligned there.
  const Vec2 startSide = _fill == Fill::Left || _fill == Fill::Down ? Vec2{1, 1} : Vec2{};
  painter.DrawSliced(_sprite, Aligned(size, rect, startSide), shown, borderScale, MakePaint());
}

void Image::DrawRepeated(Painter& painter, const Rect& rect, Vec2 tileSize) const {
  const Vec2 corner = rect.min - (_uvOffset + Vec2{Scrolled(_scroll.x), Scrolled(_scroll.y)}) * tileSize;
  painter.DrawTiles(_sprite, {corner, corner + tileSize}, FilledPart(rect), MakePaint());
}

}  // namespace vesk
