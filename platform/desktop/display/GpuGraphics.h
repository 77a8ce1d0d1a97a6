/// Draws through an accelerated SDL renderer. A texture is uploaded when it is first drawn.
#pragma once

#include "platform/Graphics.h"
#include "platform/RecentCache.h"
#include "platform/desktop/display/Sdl.h"

namespace vesk::platform {

class GpuGraphics : public Graphics {
 public:
  explicit GpuGraphics(SdlPtr<SDL_Renderer> renderer);

  void Begin(Pixel background) override;
  void SetClip(PixelRect clip) override;
  void Draw(const Texture& texture, PixelRect source, const Quad& quad, Pixel tint) override;
  void Fill(const Quad& quad, Pixel color) override;
  Bitmap Capture() override;
  void Present() override;

 private:
  SDL_Texture* Uploaded(const Texture& texture);

  SdlPtr<SDL_Renderer> _renderer;
  RecentCache<std::uint64_t, SdlPtr<SDL_Texture>> _uploaded;
};

}  // namespace vesk::platform
