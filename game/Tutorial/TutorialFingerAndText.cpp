#include "game/Tutorial/TutorialFingerAndText.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace vesk {

void TutorialFingerAndText::Describe(Fields& f) {
  f.Optional("Text", Text);
  f("FingerRoot", FingerRoot);
  f.Optional("WordRoot", WordRoot);
}

void TutorialFingerAndText::SetRotate(float z) {
  FingerRoot->SetRotation(z);
  if (!WordRoot) return;
  // The marker is hidden until it has been turned, so its own place is read here.
  if (!_wordOffset) _wordOffset = WordRoot->AnchoredPosition();
  const float radians = z * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  const Vec2 offset = *_wordOffset;
  WordRoot->SetAnchoredPosition({offset.x * cos - offset.y * sin, offset.x * sin + offset.y * cos});
}

}  // namespace vesk
