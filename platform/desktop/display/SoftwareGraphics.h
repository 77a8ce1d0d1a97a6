/// Draws without a GPU, into memory or a window. What a frame draws is laid when it is shown or captured.
#pragma once

#include "platform/Graphics.h"
#include "platform/desktop/display/Sdl.h"
#include "platform/desktop/display/Stamps.h"

namespace vesk::platform {

class SoftwareGraphics : public Graphics {
 public:
  explicit SoftwareGraphics(PixelSize size);
  /// Follows the window's size, and shows each frame in it.
  explicit SoftwareGraphics(SDL_Window& window);

  void Begin(Pixel background) override;
  void SetClip(PixelRect clip) override;
  void Draw(const Texture& texture, PixelRect source, const Quad& quad, Pixel tint) override;
  void Fill(const Quad& quad, Pixel color) override;
  Bitmap Capture() override;
  void Present() override;

 private:
  void Resize(PixelSize size);

  SDL_Window* _window = nullptr;
  SdlPtr<SDL_Surface> _frame;
  SdlPtr<SDL_Renderer> _renderer;
  Stamps _stamps;
  Bands _bands;
};

}  // namespace vesk::platform
