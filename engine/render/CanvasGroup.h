/// Fades, tints, flashes or greys out everything on and under its node, in the world as well as on a canvas.
#pragma once

#include "engine/render/Visual.h"

namespace vesk {

class CanvasGroup : public Visual {
 public:
  void Describe(Fields& f) override;

  float Alpha() const { return _look.tint.a; }
  void SetAlpha(float alpha) { _look.tint.a = Clamp01(alpha); }

  /// Multiplies the colours; its alpha is the group's.
  Color GetColor() const { return _look.tint; }
  void SetColor(Color color) { _look.tint = color; }

  float Flash() const { return _look.flash; }
  void SetFlash(float flash) { _look.flash = flash; }

  bool IsGrey() const { return _look.isGrey; }
  void SetGrey(bool grey) { _look.isGrey = grey; }

  /// When off, taps go through everything in the group.
  bool TakesTaps() const { return _takesTaps; }
  void SetTakesTaps(bool takesTaps) { _takesTaps = takesTaps; }

 private:
  void Amend(DrawState& state) const override;

  GroupLook _look;
  bool _takesTaps = true;
};

}  // namespace vesk
