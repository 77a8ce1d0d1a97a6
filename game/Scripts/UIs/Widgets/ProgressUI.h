/// The loading scene's bar.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vesk {

class Image;

class ProgressUI : public Component {
 public:
  void Describe(Fields& f) override;

  float FillAmount() const;
  void SetFillAmount(float rate);
  void SetColor(Color color);

  bool IsActive() const { return _isActive; }
  /// Only changes the colour.
  void SetActive(bool active);

  /// Blinks once while the fill moves to `rate`.
  void Flash(Color peakColor, float rate);

  /// While it is clear, the fill of `Flash` stands still. `SetFillAmount` takes no notice.
  bool isRun = true;
  Color DefaultColor;

 private:
  void Started() override;

  Color BaseColor() const { return _isActive ? DefaultColor : _deactiveColor; }
  Routine AnimateFill(float end, float duration);

  Ref<Image> _innerBar;
  Color _deactiveColor;
  bool _isActive = true;
};

}  // namespace vesk
