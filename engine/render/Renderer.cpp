/*
 * Draws one frame from start to end: it takes the view of the window as it is now, opens the frame
 * on the rasters and the graphics, then lets each listed graphic draw through one shared painter.
 * Showing and capturing share this path. They differ in whether the frame may count as following
 * the last one, which decides if textures of a nearby size may stand in.
 */
#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"
#include "engine/render/View.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"
#include "platform/Window.h"

namespace vesk {
namespace {

/// Shows beside the view in a wide window.
constexpr platform::Pixel kBackdrop{.b = 0x26, .g = 0x15, .r = 0x1b, .a = 0xff};

}  // namespace

void Renderer::Present() {
  Draw(_lastShownFrame == Time::Frame() - 1).Present();
  _lastShownFrame = Time::Frame();
}

platform::Bitmap Renderer::Capture() { return Draw(false).Capture(); }

platform::Graphics& Renderer::Draw(bool followsLastFrame) {
  platform::Graphics& graphics = Platform().window->GetGraphics();
  const View view = View::Current();
  const Transform worldToScreen = view.WorldToScreen();
  _rasters.BeginFrame(followsLastFrame);
  graphics.Begin(kBackdrop);

  Painter painter(graphics, _rasters, followsLastFrame);
  for (const auto& [graphic, state] : ListGraphics(view)) {
    if (graphic->Alpha() * state.look.tint.a <= 0 || !state.clip.HasArea()) continue;
    const Node& node = graphic->GetNode();
    // Applied from right to left: local to world, then the distortion in world units, then to the
    // screen. The clip below skips the distortion.
    const Transform toScreen = worldToScreen * state.distortion * node.WorldTransform();
    painter.Prepare(toScreen, worldToScreen.BoundsOf(state.clip), state.look);
    Guard(&node, [&painter, drawn = graphic] { drawn->Draw(painter); });
  }
  return graphics;
}

}  // namespace vesk
