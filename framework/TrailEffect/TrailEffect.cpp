/*
 * Drops a scattered, randomly sized copy of the template once the element has moved 7 units or
 * more from where it dropped the last, and keeps a list of the copies. Disabling it hands that
 * list to the runner, which destroys them 2 seconds later.
 */
#include "framework/TrailEffect/TrailEffect.h"

#include "engine/core/Random.h"
#include "framework/Util/RoutineRunner.h"

namespace vesk {
namespace {

constexpr float kSpacing = 7;
constexpr int kScatter = 20;
constexpr float kSmallestPiece = 0.1F;
constexpr float kLargestPiece = 0.7F;
constexpr float kLingerSeconds = 2;

float DrawOffset() { return static_cast<float>(CosmeticRandom().Range(-kScatter, kScatter)); }

void DestroyAll(const std::vector<Ref<Node>>& pieces) {
  for (const auto& piece : pieces) {
    // A piece can be gone by now, or stand in two lists if the effect was disabled twice within
    // the delay.
    if (piece) piece->Destroy();
  }
}

}  // namespace

void TrailEffect::Describe(Fields& f) { f.Optional("template", _template); }

void TrailEffect::Step() {
  const Vec2 position = GetNode().AnchoredPosition();
  if (!_template || Distance(position, _prePos) < kSpacing) return;

  // A sibling of the element, not a child, or the trail would move along with it.
  Node& piece = _template.Instantiate(GetNode().Parent());
  piece.SetLocalPosition(GetNode().LocalPosition() + Vec2{DrawOffset(), DrawOffset()});
  const float size = CosmeticRandom().Range(kSmallestPiece, kLargestPiece);
  piece.SetScale({size, size});
  _prePos = position;

  std::erase_if(_objList, [](const Ref<Node>& old) { return !old; });
  _objList.emplace_back(piece);
}

void TrailEffect::Disabled() {
  // With no runner the scene is on its way out, and takes the pieces with it.
  const auto runner = RoutineRunner::Instance();
  // The list is captured by value, so the delayed call does not depend on this component still
  // being there.
  if (runner) runner->WaitRun([pieces = _objList] { DestroyAll(pieces); }, kLingerSeconds);
}

}  // namespace vesk
