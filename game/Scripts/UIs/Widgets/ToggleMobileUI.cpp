/*
 * Keeps a bool and animates the track's colour and the knob's position to match it. SetValue and
 * Started apply the state with zero duration; SwitchToggle animates it and then tells the
 * listeners, who already see the new Value.
 */
#include "game/Scripts/UIs/Widgets/ToggleMobileUI.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace vesk {

void ToggleMobileUI::Describe(Fields& f) {
  f("backgroundImage", _backgroundImage);
  f("handle", _handle);
  f("Value", Value);
  f.Operation("SwitchToggle", [this] { SwitchToggle(); });
}

void ToggleMobileUI::Started() {
  // Taking the absolute value lets the knob be laid out on either side: x of -40 or 40 both give
  // 40 for on and -40 for off.
  _handlePosX = std::abs(_handle->AnchoredPosition().x);
  _isStarted = true;
  UpdateToggle(0);
}

void ToggleMobileUI::SetValue(bool value) {
  Value = value;
  // Before Started the knob's distance is still 0 and would send it to the middle; Started applies
  // the stored Value instead.
  if (_isStarted) UpdateToggle(0);
}

void ToggleMobileUI::SwitchToggle() {
  Value = !Value;
  UpdateToggle(SWITCH_DURATION);
  OnValueChanged.Raise(Value);
}

void ToggleMobileUI::UpdateToggle(float duration) {
  // Finishes a running switch first, so that two sequences never pull at the same knob and track.
  _sequence.Complete();
  const auto tint = [this](Color color) { _backgroundImage->SetColor(color); };
  const auto slide = [this](float x) { _handle->SetAnchoredPosition({x, _handle->AnchoredPosition().y}); };
  const Color color = Value ? ON_BG_COLOR : OFF_BG_COLOR;
  const float x = Value ? _handlePosX : -_handlePosX;
  _sequence = Tween::Sequence(*this)
                  .Append(Tween::Value(*this, _backgroundImage->GetColor(), color, duration, tint))
                  .Join(Tween::Value(*this, _handle->AnchoredPosition().x, x, duration / 2, slide));
}

}  // namespace vesk
