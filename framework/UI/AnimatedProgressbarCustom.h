/// A progress bar whose pattern scrolls, and keeps its density however short the bar is.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class Image;

class AnimatedProgressbarCustom : public Component {
 public:
  void Describe(Fields& f) override;

  /// Notes the images' full widths, the first time only.
  void Init();

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

 private:
  void Woke() override { Init(); }
  void Step() override;

  std::vector<Ref<Image>> _barUIs;
  /// Sprites a frame, not a second.
  float _speed = 0;
  float _fillAmount = 0;
  std::vector<float> _initUvRectWidths;
  bool _isInit = false;
};

}  // namespace vesk
