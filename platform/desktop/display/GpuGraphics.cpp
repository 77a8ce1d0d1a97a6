/*
 * Draws textured and plain quads through an SDL renderer, uploading each texture when it is first
 * drawn and keeping it in a cache keyed by the texture's id. A frame runs from `Begin`, which also
 * tells the cache that the last frame is over, through the draws to `Present`.
 */
#include "platform/desktop/display/GpuGraphics.h"

#include <cmath>

#include "platform/desktop/display/Quads.h"
#include "platform/desktop/display/Resample.h"

namespace vesk::platform {
namespace {

constexpr std::size_t kUploadedBytes = 64 << 20;

/// A picture shown at its own size is only sharp if it lies on whole pixels.
Quad Sharpened(const Quad& quad, PixelRect source) {
  // A mirrored quad has a negative extent, so it fails this test and is left as it is.
  const bool isOwnSize = std::abs(quad.across.x - source.width) < 1 && std::abs(quad.down.y - source.height) < 1;
  if (!isOwnSize || !IsUpright(quad)) return quad;
  const SDL_Rect pixels = CoveredPixels(quad);
  return {{static_cast<float>(pixels.x), static_cast<float>(pixels.y)},
          {static_cast<float>(pixels.w), 0},
          {0, static_cast<float>(pixels.h)}};
}

}  // namespace

GpuGraphics::GpuGraphics(SdlPtr<SDL_Renderer> renderer) : _renderer(std::move(renderer)), _uploaded(kUploadedBytes) {
  // SDL's default for untextured drawing is to overwrite, which would make translucent fills
  // solid.
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

void GpuGraphics::Begin(Pixel background) {
  _uploaded.EndFrame();
  // The clip of the last frame would otherwise still cut off this one's drawing.
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(_renderer.get());
}

void GpuGraphics::SetClip(PixelRect clip) {
  const SDL_Rect rect = ToSdl(clip);
  SDL_RenderSetClipRect(_renderer.get(), &rect);
}

void GpuGraphics::Draw(const Texture& texture, PixelRect source, const Quad& quad, Pixel tint) {
  if (source.width <= 0 || source.height <= 0) return;
  const auto width = static_cast<float>(texture.Width());
  const auto height = static_cast<float>(texture.Height());
  // Texture coordinates are fractions of the whole texture: a source 32 wide at x = 64 in a
  // texture 256 wide starts at 0.25 and spans 0.125.
  const SDL_FRect part{source.x / width, source.y / height, source.width / width, source.height / height};
  RenderQuad(*_renderer, Uploaded(texture), part, Sharpened(quad, source), tint);
}

void GpuGraphics::Fill(const Quad& quad, Pixel color) { RenderQuad(*_renderer, nullptr, {}, quad, color); }

// Call this before `Present`, after which the back buffer's contents are no longer defined.
Bitmap GpuGraphics::Capture() {
  PixelSize size;
  SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
  Bitmap bitmap(size.width, size.height);
  SDL_RenderReadPixels(_renderer.get(), nullptr, kBitmapFormat, bitmap.pixels.data(), size.width * sizeof(Pixel));
  return bitmap;
}

void GpuGraphics::Present() { SDL_RenderPresent(_renderer.get()); }

// The cache owns the result, so callers use the pointer at once and do not keep it.
SDL_Texture* GpuGraphics::Uploaded(const Texture& texture) {
  if (auto* found = _uploaded.Find(texture.Id())) return found->get();
  // Linear scaling also mixes in the colours of neighbouring clear pixels, so it is the bled copy
  // that gets uploaded. SDL copies the pixels, and `bled` may end with this call.
  const Bitmap bled = BleedColors(texture.Pixels());
  auto uploaded = Own(SDL_CreateTextureFromSurface(_renderer.get(), ViewAsSurface(bled).get()), "upload a texture");
  SDL_SetTextureScaleMode(uploaded.get(), SDL_ScaleModeLinear);
  return _uploaded.Add(texture.Id(), std::move(uploaded), bled.Bytes()).get();
}

}  // namespace vesk::platform
