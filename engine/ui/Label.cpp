/*
 * Lays out a text, paints it into a texture and draws that texture, redoing each stage only when
 * its inputs have changed. LaidOut is the gate to the layout and replaces the whole cache, texture
 * included, when style or box differ. Draw then compares the look and repaints if needed. Text and
 * tag reading are not part of these comparisons, so their setters must drop the cache themselves.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/render/Painter.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextPainter.h"
#include "platform/Graphics.h"
#include "platform/Utf8.h"

namespace vesk {
namespace {

/// How far a picture may be enlarged while its label changes size, before it is painted afresh.
constexpr float kLargestStretch = 1.4F;
/// Scales closer than this share count as the same.
constexpr float kScaleTolerance = 0.002F;

// Relative to `b`, so a painted scale of 0, meaning no picture yet, never matches a positive one.
bool IsSameScale(float a, float b) { return std::abs(a - b) <= b * kScaleTolerance; }

float PixelsPerDesignUnit() { return View::Current().WorldToScreen().xAxis.x / kDesignUnitsPerWorldUnit; }

}  // namespace

/// What has been made of the text, with what it was made for.
struct Label::Cache {
  // The first three belong together and are replaced as one; the rest is filled in by Repaint and
  // may still be empty after a layout.
  TextStyle style;
  Vec2 box;
  TextLayout layout;

  TextLook look;
  std::optional<platform::Texture> texture;
  Vec2 textureOffset;
};

Label::Label() = default;
Label::~Label() = default;

void Label::Describe(Fields& f) {
  Graphic::Describe(f);
  f("text", _text);
  f("size", _style.size);
  f("wrap", _style.wrap);
  f("lineSpacing", _style.lineSpacing);
  f("align", _alignment);
  f("fit", _fit);
  f("outline", _outline);
  f("outlineColor", _outlineColor);

  float minSize = 0;
  f("minSize", minSize);
  // The designed size stays as read; only a minimum above 0 turns auto-sizing on.
  if (minSize > 0) SetAutoSize(minSize, 0);
  f.Check(_style.size > 0, "a text's size must be above 0");
}

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _cache.reset();
}

std::string Label::PlainText() const {
  return _readsTags ? platform::EncodeUtf8(RichText::Parse(_text).characters) : _text;
}

void Label::SetReadsTags(bool readsTags) {
  _readsTags = readsTags;
  _cache.reset();
}

void Label::SetAutoSize(float minSize, float maxSize) {
  // No need to drop the cache: the changed style no longer equals the cached one, so the next use
  // lays the text out again.
  _style.autoSize = true;
  _style.minSize = minSize;
  _style.maxSize = maxSize;
}

float Label::ShownSize() const { return LaidOut().size; }

Rect Label::TextRect() const { return _alignment.Place(LaidOut().Extent(), GetNode().LocalRect()); }

bool Label::IsClipped() const { return LaidOut().overflows; }

bool Label::SplitsWord() const { return LaidOut().splitsWord; }

void Label::FitToText() {
  if (_fit) _fit.Resize(GetNode(), LaidOut().Extent());
}

void Label::LateStep() {
  if (!_fit) return;
  const Vec2 before = GetNode().Size();
  FitToText();
  // Only a real change of size disturbs the surrounding layout, so a label at rest costs no
  // arranging.
  if (GetNode().Size() != before) Layout::ArrangeAround(GetNode());
}

const TextLayout& Label::LaidOut() const {
  const Vec2 size = GetNode().Size();
  // A fitted side counts as unlimited. Otherwise the size that the text itself gave the node would
  // limit the next layout.
  const Vec2 box{_fit.width ? 0 : size.x, _fit.height ? 0 : size.y};
  if (!_cache || _cache->style != _style || _cache->box != box) {
    RichText text = _readsTags ? RichText::Parse(_text) : RichText::Literal(_text);
    _cache =
        std::make_unique<Cache>(Cache{_style, box, TextLayout::Of(std::move(text), _style, box, *Platform().fonts)});
  }
  return _cache->layout;
}

void Label::Draw(Painter& painter) {
  if (_text.empty() || Alpha() <= 0 || painter.PixelsPerUnit() <= 0) return;
  // This must come before the cache is touched below, since measuring is what creates it.
  const Rect lines = TextRect();
  const Vec2 reach{_style.size, _style.size};
  if (!painter.Shows({lines.min - reach, lines.max + reach})) return;

  const float resolution = ChooseResolution(painter);
  // The letters' alpha is left out of the look and applied in drawing, so a fade needs no
  // repainting.
  const TextLook look{GetColor().WithAlpha(1), _outlineColor, _outline, _alignment.fraction.x, resolution};
  if (!_cache->texture || _cache->look != look) Repaint(look);

  const platform::Texture& texture = *_cache->texture;
  // The empty picture stays cached, so it is not painted again at the next draw.
  if (texture.Width() == 0) return;
  const Vec2 size = Vec2{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())} / resolution;
  // Offsets are in the picture's pixels, hence the division. Vertically they count downwards from
  // the top of the lines.
  const float left = Lerp(lines.min.x, lines.max.x, look.alignment) + _cache->textureOffset.x / resolution;
  const float top = lines.max.y - _cache->textureOffset.y / resolution;
  painter.DrawTexture(texture, {{left, top - size.y}, {left + size.x, top}}, Color().WithAlpha(Alpha()));
}

/// A label at rest is painted at the size at which it shows. One that pops or squashes stretches the picture it has.
float Label::ChooseResolution(const Painter& painter) {
  const float shown = painter.PixelsPerUnit();
  // The exchange stands first so that the last scale is noted at each call, whatever the second
  // test says.
  const bool isAtRest = IsSameScale(std::exchange(_lastPixelsPerUnit, shown), shown) || !painter.FollowsLastFrame();
  const float painted = _cache->texture ? _cache->look.pixelsPerUnit : 0;

  if (isAtRest) return IsSameScale(painted, shown) ? painted : shown;
  // Painted at 2, a picture serves up to 2.8, and for any shrinking. Beyond that it is painted at
  // no less than the plain design scale: a label that pops up from 0.2 where that scale is 2 is
  // painted at 2 at once, not again and again as it grows.
  return shown <= painted * kLargestStretch ? painted : std::max(shown, PixelsPerDesignUnit());
}

void Label::Repaint(const TextLook& look) {
  TextPicture picture = PaintText(_cache->layout, look, *Platform().fonts);
  _cache->look = look;
  _cache->texture.emplace(std::move(picture.bitmap));
  _cache->textureOffset = picture.offset;
}

}  // namespace vesk
