/*
 * Walks the target and all its descendants, swapping each graphic's sprite for the same sprite in
 * the palette.
 */
#include "game/Scripts/UIs/Widgets/PaletteView.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace vesk {

void PaletteView::Describe(Fields& f) {
  f("target", _target);
  f("palette", _palette);
}

void PaletteView::Repaint(const Node& node) const {
  const auto repaint = [this](auto* graphic) {
    // A node may carry a sprite renderer, an image, both or neither; a missing one is skipped.
    if (graphic) graphic->SetSprite(graphic->GetSprite().WithPalette(_palette));
  };
  repaint(node.Find<SpriteRenderer>());
  repaint(node.Find<Image>());
  for (const Node& child : node.Children()) Repaint(child);
}

}  // namespace vesk
