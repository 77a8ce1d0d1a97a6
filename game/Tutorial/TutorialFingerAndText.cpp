#include "game/Tutorial/TutorialFingerAndText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "platform/Window.h"

namespace vesk {
namespace {

/// In world units: the part of the screen that the game shows, less what the system covers.
Rect VisibleWorld() {
  const View view = View::Current();
  const platform::PixelRect safe = Platform().window->SafeArea();
  const Rect safePixels{{static_cast<float>(safe.x), static_cast<float>(safe.y)},
                        {static_cast<float>(safe.x + safe.width), static_cast<float>(safe.y + safe.height)}};
  const Rect visible = view.WorldRect().Overlap(view.ScreenToWorld().BoundsOf(safePixels));
  return visible.HasArea() ? visible : view.WorldRect();
}

Rect WorldRectOf(const Node& node) { return node.WorldTransform().BoundsOf(node.LocalRect()); }

/// How far a span must move to lie within [low, high]; a span longer than that keeps its start inside.
float PushInto(float min, float max, float low, float high) {
  if (min < low) return low - min;
  if (max > high) return std::max(high - max, low - min);
  return 0;
}

}  // namespace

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
  _turnedOffset = Vec2{offset.x * cos - offset.y * sin, offset.x * sin + offset.y * cos};
  WordRoot->SetAnchoredPosition(*_turnedOffset);
  KeepWordOnScreen();
}

void TutorialFingerAndText::KeepWordOnScreen() {
  if (!WordRoot || !_turnedOffset) return;
  const Rect screen = VisibleWorld();
  Vec2 offset = *_turnedOffset;
  WordRoot->SetAnchoredPosition(offset);
  const Rect word = WorldRectOf(*WordRoot);
  if (word.min.x < screen.min.x || word.max.x > screen.max.x) offset.x = -offset.x;
  if (word.min.y < screen.min.y || word.max.y > screen.max.y) offset.y = -offset.y;
  WordRoot->SetAnchoredPosition(offset);

  const Rect turned = WorldRectOf(*WordRoot);
  const Vec2 push{PushInto(turned.min.x, turned.max.x, screen.min.x, screen.max.x),
                  PushInto(turned.min.y, turned.max.y, screen.min.y, screen.max.y)};
  if (push.x != 0 || push.y != 0) WordRoot->SetWorldPosition(WordRoot->WorldPosition() + push);
}

}  // namespace vesk
