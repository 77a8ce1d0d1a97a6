/*
 * Turns the window's safe rectangle from pixels into canvas units and writes it into the node's
 * placement as offsets from the canvas corners. This happens once at the start if auto adjust is
 * on, and otherwise when Adjust is called.
 */
#include "game/Scripts/UIs/Widgets/SafeArea.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"
#include "platform/Window.h"

namespace vesk {
namespace {

/// The longer side over the shorter.
constexpr float kMaxTabletAspect = 1.6F;

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Vec2 ScreenSize() {
  const platform::PixelSize size = Platform().window->Size();
  return ToVec2(size.width, size.height);
}

}  // namespace

void SafeArea::Describe(Fields& f) {
  f("isAutoAdjust", _isAutoAdjust);
  f("PadTop", PadTop);
  f("PadBottom", PadBottom);
  f("PadLeft", PadLeft);
  f("PadRight", PadRight);
}

void SafeArea::Started() {
  if (_isAutoAdjust) Adjust();
}

Node* SafeArea::GetCanvasRect() const {
  // The search starts at the parent, so a canvas on this node does not count, and nested canvases
  // are passed over.
  for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
    const Canvas* canvas = node->Find<Canvas>();
    if (canvas && canvas->IsRoot()) return node;
  }
  return nullptr;
}

void SafeArea::Adjust() {
  const Node* canvas = GetCanvasRect();
  if (!canvas) return;

  const Vec2 screen = ScreenSize();
  const platform::PixelRect safe = Platform().window->SafeArea();
  // The window counts y from the top.
  const Vec2 safeMin = ToVec2(safe.x, Platform().window->Size().height - safe.y - safe.height);
  const Vec2 safeMax = safeMin + ToVec2(safe.width, safe.height);
  const Vec2 unitsPerPixel{canvas->Size().x / screen.x, canvas->Size().y / screen.y};
  const Vec2 lowerLeft = (Vec2{PadLeft, PadBottom} + safeMin) * unitsPerPixel;
  // This corner is measured from the screen's upper right. On a 2000 pixel high screen with a
  // canvas of 1000 units, a top inset of 100 gives (1900 - 2000) * 0.5 * 0.5 = -25.
  const Vec2 upperRight = (Vec2{PadRight, PadTop} + (safeMax - screen) * 0.5F) * unitsPerPixel;

  Placement placement = GetNode().GetPlacement();
  placement.size = upperRight - lowerLeft;
  // The position belongs to the pivot, so it lies that share of the size away from the lower left
  // corner.
  placement.at = lowerLeft + placement.size * placement.pivot;
  GetNode().SetPlacement(placement);
}

bool SafeArea::IsTablet() {
  const Vec2 screen = ScreenSize();
  // Longer over shorter makes the answer the same in both orientations: 2048 x 1536 gives 1.33, a
  // tablet; 1920 x 1080 gives 1.78, not one.
  return std::max(screen.x, screen.y) / std::min(screen.x, screen.y) <= kMaxTabletAspect;
}

}  // namespace vesk
