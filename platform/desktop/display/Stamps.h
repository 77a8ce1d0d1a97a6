/// Copies of textures that are already scaled and turned, so that drawing one in software is a plain blit.
#pragma once

#include "platform/Graphics.h"
#include "platform/RecentCache.h"
#include "platform/desktop/display/Bands.h"

struct SDL_Surface;

namespace vesk::platform {

class Stamps {
 public:
  Stamps();

  /// Draws to within about a pixel of `quad`, within the target's clip: poses that close together share a stamp.
  void Draw(const Texture& texture, PixelRect source, const Quad& quad, Pixel tint, SDL_Surface& target, Bands& bands);

  void EndFrame();

 private:
  /// An edge of a quad, in whole pixels and whole steps of a turn.
  struct Edge {
    int length;
    int direction;

    bool operator==(const Edge&) const = default;
  };

  struct Key {
    std::uint64_t texture;
    PixelRect source;
    Edge across;
    Edge down;

    bool operator==(const Key&) const = default;
  };

  struct Hash {
    std::size_t operator()(const Key& key) const;
  };

  using Cache = RecentCache<Key, Cutout, Hash>;

  static Key KeyOf(const Texture& texture, PixelRect source, const Quad& quad);
  static Cutout Make(const Texture& texture, const Key& key);

  /// Kept apart, so that one large picture in motion does not push out all the poses of the small ones.
  Cache _small;
  Cache _large;
};

}  // namespace vesk::platform
