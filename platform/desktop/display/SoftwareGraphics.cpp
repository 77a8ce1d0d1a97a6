#include "platform/desktop/display/SoftwareGraphics.h"

#include "platform/desktop/display/Blend.h"
#include "platform/desktop/display/Quads.h"

namespace vesk::platform {
namespace {

constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_XRGB8888;

Uint32 MapColor(const SDL_Surface& surface, Pixel color) {
  return SDL_MapRGB(surface.format, color.r, color.g, color.b);
}

}  // namespace

SoftwareGraphics::SoftwareGraphics(PixelSize size) { Resize(size); }

SoftwareGraphics::SoftwareGraphics(SDL_Window& window) : _window(&window) { Resize({1, 1}); }

void SoftwareGraphics::Begin(Pixel background) {
  _stamps.EndFrame();
  if (_window) {
    PixelSize size;
    SDL_GetWindowSizeInPixels(_window, &size.width, &size.height);
    if (size != PixelSize{_frame->w, _frame->h}) Resize(size);
  }
  SDL_SetClipRect(_frame.get(), nullptr);
  SDL_FillRect(_frame.get(), nullptr, MapColor(*_frame, background));
}

void SoftwareGraphics::SetClip(PixelRect clip) {
  const SDL_Rect rect = ToSdl(clip);
  SDL_SetClipRect(_frame.get(), &rect);
}

void SoftwareGraphics::Draw(const Texture& texture, PixelRect source, const Quad& quad, Pixel tint) {
  if (source.width > 0 && source.height > 0) _stamps.Draw(texture, source, quad, tint, *_frame);
}

void SoftwareGraphics::Fill(const Quad& quad, Pixel color) {
  if (!IsUpright(quad)) {
    // The renderer sets the surface's clip to its own, so it is told ours.
    const SDL_Rect clip = _frame->clip_rect;
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    RenderQuad(*_renderer, nullptr, {}, quad, color);
    SDL_RenderFlush(_renderer.get());
    return;
  }
  const SDL_Rect rect = CoveredPixels(quad);
  if (color.a == SDL_ALPHA_OPAQUE) {
    SDL_FillRect(_frame.get(), &rect, MapColor(*_frame, color));
  } else {
    Blend(color, rect, *_frame);
  }
}

Bitmap SoftwareGraphics::Capture() { return ToBitmap(*_frame); }

void SoftwareGraphics::Present() {
  SDL_Surface* shown = _window ? SDL_GetWindowSurface(_window) : nullptr;
  if (!shown) return;
  SDL_BlitSurface(_frame.get(), nullptr, shown, nullptr);
  SDL_UpdateWindowSurface(_window);
}

void SoftwareGraphics::Resize(PixelSize size) {
  _renderer.reset();
  _stamps = {};
  _frame = Own(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, SDL_BITSPERPIXEL(kFrameFormat), kFrameFormat),
               "make a frame buffer");
  _renderer = Own(SDL_CreateSoftwareRenderer(_frame.get()), "start the software renderer");
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

}  // namespace vesk::platform
