/// Puts textures and plain colours on the screen, later ones over earlier ones.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/Bitmap.h"

namespace vesk::platform {

/// A bitmap that no longer changes, so that a `Graphics` may keep what it has prepared from it.
class Texture {
 public:
  explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

  const Bitmap& Pixels() const { return _bitmap; }
  int Width() const { return _bitmap.width; }
  int Height() const { return _bitmap.height; }
  PixelRect Bounds() const { return {0, 0, Width(), Height()}; }

  /// Never given to another picture in this process.
  std::uint64_t Id() const { return _id; }

 private:
  static inline std::uint64_t _lastId = 0;

  Bitmap _bitmap;
  std::uint64_t _id = ++_lastId;
};

/// A parallelogram on the screen: where a picture's top left corner goes, and its top and left edges from there.
struct Quad {
  PixelPoint corner;
  PixelPoint across;
  PixelPoint down;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  /// Starts a frame: clears the whole screen and lifts the clip.
  virtual void Begin(Pixel background) = 0;

  /// Confines what is drawn from now on.
  virtual void SetClip(PixelRect clip) = 0;

  /// Stretches the `source` part of a texture over `quad`, multiplied by `tint`.
  virtual void Draw(const Texture& texture, PixelRect source, const Quad& quad, Pixel tint) = 0;

  virtual void Fill(const Quad& quad, Pixel color) = 0;

  /// What has been drawn since `Begin`. Call it before `Present`.
  virtual Bitmap Capture() = 0;

  virtual void Present() = 0;
};

}  // namespace vesk::platform
