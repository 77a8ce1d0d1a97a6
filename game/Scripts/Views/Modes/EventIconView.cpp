/*
 * Shows a picture with a time under the caller's control and passes taps on its button to OnClick.
 * The button is bound once in Woke, and Clicked reads OnClick at each tap, so the owner may set or
 * replace it later.
 */
#include "game/Scripts/Views/Modes/EventIconView.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Views/Modes/ModeTimeText.h"

namespace vesk {

void EventIconView::Describe(Fields& f) {
  f("icon", _icon);
  f("timeText", _timeText);
  f("activeTextColor", _activeTextColor);
  f("inactiveTextColor", _inactiveTextColor);
  f("button", _button);
}

void EventIconView::Woke() { _button->OnClick.Add(this, &EventIconView::Clicked); }

void EventIconView::Clicked() {
  if (OnClick) OnClick();
}

// SetTime does not touch the color, so the caller chooses it separately.
void EventIconView::SetTimeActive(bool active) { _timeText->SetColor(active ? _activeTextColor : _inactiveTextColor); }

void EventIconView::SetIcon(const Sprite& sprite) { _icon->SetSprite(sprite); }

void EventIconView::SetTime(TimeSpan span) { _timeText->SetText(ModeTimeText::Left(span)); }

}  // namespace vesk
