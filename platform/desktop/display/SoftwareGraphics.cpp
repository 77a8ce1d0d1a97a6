/*
 * Draws frames into a surface in memory. Pictures and upright fills go through `_bands`, which are
 * laid later; slanted fills are drawn at once by SDL's software renderer on the same surface. A
 * frame starts with Begin and ends in Capture or Present, which lay what is pending before they
 * read the surface.
 */
#include "platform/desktop/display/SoftwareGraphics.h"

#include "platform/desktop/display/Quads.h"

namespace vesk::platform {
namespace {

constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_XRGB8888;

}  // namespace

SoftwareGraphics::SoftwareGraphics(PixelSize size) { Resize(size); }

// The single pixel only gives the renderer a surface to start on; Begin makes the real frame once
// it sees the window's size.
SoftwareGraphics::SoftwareGraphics(SDL_Window& window) : _window(&window) { Resize({1, 1}); }

void SoftwareGraphics::Begin(Pixel background) {
  // What was drawn and never shown would be cleared away.
  _bands.Forget();
  _stamps.EndFrame();
  if (_window) {
    PixelSize size;
    SDL_GetWindowSizeInPixels(_window, &size.width, &size.height);
    if (size != PixelSize{_frame->w, _frame->h}) Resize(size);
  }
  // The previous frame's clip is lifted first, so that `clip_rect` below is the whole frame.
  SDL_SetClipRect(_frame.get(), nullptr);
  _bands.Fill({background.b, background.g, background.r, SDL_ALPHA_OPAQUE}, _frame->clip_rect, *_frame);
}

void SoftwareGraphics::SetClip(PixelRect clip) {
  const SDL_Rect rect = ToSdl(clip);
  SDL_SetClipRect(_frame.get(), &rect);
}

void SoftwareGraphics::Draw(const Texture& texture, PixelRect source, const Quad& quad, Pixel tint) {
  if (source.width > 0 && source.height > 0) _stamps.Draw(texture, source, quad, tint, *_frame, _bands);
}

void SoftwareGraphics::Fill(const Quad& quad, Pixel color) {
  if (!IsUpright(quad)) {
    // Anything drawn earlier must be on the surface before this fill, or it would end up on top of
    // it.
    _bands.Lay();
    // The renderer sets the surface's clip to its own, so it is told ours.
    const SDL_Rect clip = _frame->clip_rect;
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    RenderQuad(*_renderer, nullptr, {}, quad, color);
    // SDL's renderer queues its work; flushing keeps this fill below whatever is laid next.
    SDL_RenderFlush(_renderer.get());
    return;
  }
  _bands.Fill(color, CoveredPixels(quad), *_frame);
}

Bitmap SoftwareGraphics::Capture() {
  _bands.Lay();
  return ToBitmap(*_frame);
}

void SoftwareGraphics::Present() {
  _bands.Lay();
  // Asked for at every frame, since SDL drops a window's surface when the window is resized.
  SDL_Surface* shown = _window ? SDL_GetWindowSurface(_window) : nullptr;
  if (!shown) return;
  SDL_BlitSurface(_frame.get(), nullptr, shown, nullptr);
  SDL_UpdateWindowSurface(_window);
}

void SoftwareGraphics::Resize(PixelSize size) {
  _bands.Forget();
  // The renderer draws into the old frame, so it must go before that frame is freed.
  _renderer.reset();
  _stamps = {};
  _frame = Own(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, SDL_BITSPERPIXEL(kFrameFormat), kFrameFormat),
               "make a frame buffer");
  _renderer = Own(SDL_CreateSoftwareRenderer(_frame.get()), "start the software renderer");
  // SDL's default for fills is to overwrite, which would ignore the alpha of a see-through colour.
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

}  // namespace vesk::platform
