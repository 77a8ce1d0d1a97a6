/// Ownership of SDL's objects, and the way between its surfaces and our bitmaps.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Bitmap.h"

namespace vesk::platform {

inline constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_BGRA32;

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Takes over what an SDL call made; if it made nothing, throws "cannot `action`" with SDL's reason.
template <class T>
SdlPtr<T> Own(T* made, const char* action) {
  if (!made) throw std::runtime_error(std::string("cannot ") + action + ": " + SDL_GetError());
  return SdlPtr<T>(made);
}

/// A surface over the bitmap's own pixels, only to be read.
SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap);

Bitmap ToBitmap(const SDL_Surface& surface);

inline SDL_Rect ToSdl(PixelRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace vesk::platform
