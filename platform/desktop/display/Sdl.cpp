/*
 * Carries pictures between bitmaps and SDL surfaces: a bitmap can be viewed as a surface without a
 * copy, and a surface is converted into a new bitmap. SVG reading and PNG writing are built on
 * these two.
 */
#include "platform/desktop/display/Sdl.h"

#include <SDL_image.h>

namespace vesk::platform {
namespace {

int Pitch(const Bitmap& bitmap) { return bitmap.width * static_cast<int>(sizeof(Pixel)); }

}  // namespace

SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap) {
  // SDL asks for a writable pointer. The surface borrows the pixels and does not free them, so the
  // bitmap must outlive it.
  auto* pixels = const_cast<Pixel*>(bitmap.pixels.data());
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, SDL_BITSPERPIXEL(kBitmapFormat),
                                                Pitch(bitmap), kBitmapFormat),
             "wrap a bitmap");
}

Bitmap ToBitmap(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, kBitmapFormat,
                    bitmap.pixels.data(), Pitch(bitmap));
  return bitmap;
}

Bitmap RasteriseSvg(std::string_view svg) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = stream ? IMG_LoadSVG_RW(stream) : nullptr;
  // Closed before Own, which throws when there is no surface and would otherwise leave the stream
  // open.
  if (stream) SDL_RWclose(stream);
  return ToBitmap(*Own(surface, "draw the SVG"));
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
  if (IMG_SavePNG(ViewAsSurface(bitmap).get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
  }
}

}  // namespace vesk::platform
