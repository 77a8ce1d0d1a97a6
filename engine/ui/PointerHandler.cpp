/*
 * Adds an image at alpha 0 only where there is no graphic, so repeated calls add nothing more.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace vesk {

void EnsureTapArea(Node& node) {
  if (!node.Find<Graphic>()) node.Add<Image>().SetAlpha(0);
  node.Get<Graphic>().SetTakesTaps(true);
}

}  // namespace vesk
