#include "framework/UI/InstantShow.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"

namespace vesk {

void InstantShow::Step() {
  if (!Input::PointerWentDown()) return;
  const auto isOwn = [this](const Ref<Collider>& collider) { return &collider->GetNode() == &GetNode(); };
  if (std::ranges::none_of(OverlapPoint(Input::PointerPosition()), isOwn)) GetNode().SetActive(false);
}

}  // namespace vesk
