/*
 * Fits the view into a window. One of 1920 by 1080 gets a viewport 810 wide from x = 555, and the
 * smaller of the scales 144 and 108, so that the design's height fits too.
 */
#include "engine/render/View.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/Window.h"

namespace vesk {
namespace {

constexpr float kWidestShape = 3.0F / 4;

}  // namespace

View View::Current() { return View(Platform().window->Size()); }

View::View(platform::PixelSize window) {
  // At least one pixel a side keeps the scale above zero, as DesignSize divides by it.
  const Vec2 screen{static_cast<float>(std::max(window.width, 1)), static_cast<float>(std::max(window.height, 1))};
  const float width = std::min(screen.x, std::ceil(screen.y * kWidestShape));
  const float left = std::floor((screen.x - width) / 2);
  _viewport = {{left, 0}, {left + width, screen.y}};
  _pixelsPerWorldUnit =
      std::min(width * kDesignUnitsPerWorldUnit / kDesignSize.x, screen.y * kDesignUnitsPerWorldUnit / kDesignSize.y);
}

}  // namespace vesk
