/*
 * Passes an icon and a text straight on to the image and the label, both of which must be bound.
 */
#include "game/Scripts/UIs/Widgets/IconTextView.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"

namespace vesk {

void IconTextView::Describe(Fields& f) {
  f("icon", _icon);
  f("text", _text);
}

void IconTextView::SetIcon(const Sprite& sprite) { _icon->SetSprite(sprite); }

void IconTextView::SetText(const std::string& text) { _text->SetText(text); }

}  // namespace vesk
