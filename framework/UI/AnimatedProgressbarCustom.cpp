/*
 * Shows a fill amount by scaling the images in width and cutting their UV width by the same
 * factor, while each step shifts the pattern sideways.
 */
#include "framework/UI/AnimatedProgressbarCustom.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace vesk {

void AnimatedProgressbarCustom::Describe(Fields& f) {
  f("barUIs", _barUIs);
  f("speed", _speed);
  f("fillAmount", _fillAmount);
}

void AnimatedProgressbarCustom::Init() {
  if (_isInit) return;
  // Set before the call to `SetFillAmount` below, which calls `Init` again and would otherwise
  // recurse without end.
  _isInit = true;
  for (const auto& bar : _barUIs) _initUvRectWidths.push_back(bar->UvSize().x);
  SetFillAmount(_fillAmount);
}

void AnimatedProgressbarCustom::SetFillAmount(float amount) {
  Init();
  _fillAmount = Clamp01(amount);
  for (std::size_t i = 0; i < _barUIs.size(); ++i) {
    Image& bar = *_barUIs[i];
    bar.GetNode().SetScale({_fillAmount, bar.GetNode().Scale().y});
    // At a quarter full, a pattern 8 wide shows 2, so its repeats are not squeezed.
    bar.SetUvSize({_initUvRectWidths[i] * _fillAmount, bar.UvSize().y});
  }
}

void AnimatedProgressbarCustom::Step() {
  for (const auto& bar : _barUIs) bar->SetUvOffset(bar->UvOffset() - Vec2{_speed, 0});
}

}  // namespace vesk
