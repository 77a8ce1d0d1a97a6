/*
 * Fills two event notices with values handed in by the caller; both turn a time span into text
 * through ModeTimeText.
 */
#include "game/Scripts/PopUps/Modes/PopUpEnterEvent.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Views/Modes/ModeTimeText.h"

namespace vesk {

void PopUpEnterEvent::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("titleText", _titleText);
  f("timeText", _timeText);
  f("icon", _icon);
}

void PopUpEnterEvent::SetTitle(const std::string& title) { _titleText->SetText(title); }

// The span becomes text once, at the call. Nothing here counts it down, so the caller must set it
// again for the text to move.
void PopUpEnterEvent::SetTime(TimeSpan span) { _timeText->SetText(ModeTimeText::Of(span)); }

void PopUpEnterEvent::SetIcon(const Sprite& icon) { _icon->SetSprite(icon); }

void PopUpBeforeEvent::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("icon", _icon);
  f("timeText", _timeText);
}

void PopUpBeforeEvent::SetTime(TimeSpan span) { _timeText->SetText(ModeTimeText::Of(span)); }

void PopUpBeforeEvent::SetIcon(const Sprite& icon) { _icon->SetSprite(icon); }

}  // namespace vesk
