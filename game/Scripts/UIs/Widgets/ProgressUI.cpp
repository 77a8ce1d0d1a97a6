/*
 * Drives one image's fill and colour. Flash starts a colour tween and a fill routine side by side;
 * both run on after the call returns, and only the fill heeds isRun.
 */
#include "game/Scripts/UIs/Widgets/ProgressUI.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"

namespace vesk {
namespace {

constexpr float kFlashTime = 0.25F;

}  // namespace

void ProgressUI::Describe(Fields& f) {
  f("innerBar", _innerBar);
  f("deactiveColor", _deactiveColor);
}

// The bar's own colour becomes the active one, which BaseColor hands to SetActive and Flash.
void ProgressUI::Started() { DefaultColor = _innerBar->GetColor(); }

float ProgressUI::FillAmount() const { return _innerBar->FillAmount(); }

void ProgressUI::SetFillAmount(float rate) { _innerBar->SetFillAmount(rate); }

void ProgressUI::SetColor(Color color) { _innerBar->SetColor(color); }

void ProgressUI::SetActive(bool active) {
  _isActive = active;
  SetColor(BaseColor());
}

void ProgressUI::Flash(Color peakColor, float rate) {
  // Two ping-pong loops go to the peak and back, 0.25 s each way, so the blink outlasts the fill.
  Tween::Value(*this, BaseColor(), peakColor, kFlashTime, [this](Color color) {
    SetColor(color);
  }).SetLoops(2, LoopMode::PingPong);
  Run(AnimateFill(rate, kFlashTime));
}

Routine ProgressUI::AnimateFill(float end, float duration) {
  const float start = FillAmount();
  for (float t = 0; t < duration;) {
    if (isRun) {
      SetFillAmount(Lerp(start, end, t / duration));
      t += Time::Delta();
    }
    co_await NextFrame{};
  }
  // The last step in the loop falls short of the end, so the exact value is set here; a zero
  // duration jumps straight to it.
  SetFillAmount(end);
}

}  // namespace vesk
