#include "framework/UI/InstantShow.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"

namespace vesk {
namespace {

/// What a ray from the eye through the point meets first: the collider of the frontmost graphic there, on its node or
/// the nearest above it. Of colliders that show nothing there, the one enabled last.
const Collider* FirstHitAt(Vec2 point) {
  const std::vector<Ref<Collider>> colliders = OverlapPoint(point);
  if (colliders.empty()) return nullptr;
  const std::vector<DrawItem> items = ListGraphics(View::Current());
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!item->Covers(point)) continue;
    for (const Node* node = &item->graphic->GetNode(); node; node = node->Parent()) {
      for (const Ref<Collider>& collider : colliders) {
        if (&collider->GetNode() == node) return collider.Get();
      }
    }
  }
  return colliders.back().Get();
}

}  // namespace

void InstantShow::Step() {
  if (!Input::PointerWentDown()) return;
  const Collider* hit = FirstHitAt(Input::PointerPosition());
  if (!hit || &hit->GetNode() != &GetNode()) GetNode().SetActive(false);
}

}  // namespace vesk
