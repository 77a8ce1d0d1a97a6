/// Shows a text in its node's rectangle. The text is laid out only when it is drawn or measured, and only once.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/TextStyle.h"

namespace vesk {

struct TextLayout;
struct TextLook;

/// Sizes are in design units, so a label in the world belongs on a node scaled like a canvas. A side of the rectangle
/// that is 0 sets no limit. The graphic's colour is that of the letters, not of their outline.
class Label : public Graphic {
 public:
  Label();
  ~Label() override;

  void Describe(Fields& f) override;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  /// The text as the player reads it, without its tags.
  std::string PlainText() const;

  /// Off for text that the player wrote, in which `<color>` means nothing.
  void SetReadsTags(bool readsTags);

  Typeface Font() const { return _style.font; }
  void SetFont(Typeface font) { _style.font = font; }

  /// The size as designed, which auto-sizing leaves alone.
  float FontSize() const { return _style.size; }
  void SetFontSize(float size) { _style.size = size; }

  /// From now on the text takes the largest size in this range at which it fits.
  void SetAutoSize(float minSize, float maxSize);
  /// The size at which the text is set, which auto-sizing may have made smaller than designed.
  float ShownSize() const;
  const TextStyle& Style() const { return _style; }

  void SetOutlineColor(Color color) { _outlineColor = color; }

  /// Where the lines lie, in local units.
  Rect TextRect() const;
  /// Whether the text leaves the rectangle.
  bool IsClipped() const;
  /// Whether the rectangle is too narrow for some word, which is then parted where the language would not break it.
  bool SplitsWord() const;

  /// Sizes the node to the text on the sides that the field `fit` names. It happens by itself once a frame.
  void FitToText();

  void Draw(Painter& painter) override;

 private:
  struct Cache;

  void LateStep() override;

  const TextLayout& LaidOut() const;
  float ChooseResolution(const Painter& painter);
  void Repaint(const TextLook& look);

  std::string _text;
  bool _readsTags = true;
  TextStyle _style;
  Alignment _alignment;
  ContentFit _fit;
  float _outline = 0;
  Color _outlineColor{0, 0, 0};

  mutable std::unique_ptr<Cache> _cache;
  float _lastPixelsPerUnit = 0;
};

}  // namespace vesk
