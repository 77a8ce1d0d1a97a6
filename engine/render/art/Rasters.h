/// The textures of sprites at the sizes at which they are shown, within a budget of memory.
#pragma once

#include <vector>

#include "platform/Graphics.h"
#include "platform/RecentCache.h"

namespace vesk {

struct SvgArt;

/// Changes to a raster's colours and coverage, in coarse steps so that an animation makes few different ones.
struct RasterFinish {
  static constexpr int kFlashSteps = 2;
  static constexpr int kStepsPerTurn = 180;

  bool isGrey = false;
  int flash = 0;
  int sectorStart = 0;
  int sectorSweep = kStepsPerTurn;

  bool operator==(const RasterFinish&) const = default;
};

struct RasterRecipe {
  const SvgArt* art = nullptr;
  platform::PixelSize size;
  platform::PixelSize stretchedSize;  ///< Of a nine-slice picture; otherwise the same as `size`.
  RasterFinish finish;

  bool operator==(const RasterRecipe&) const = default;
};

class Rasters {
 public:
  Rasters();

  /// In a frame that follows no other, such as a screenshot's, every texture is made to measure.
  void BeginFrame(bool followsLastFrame);

  /// While a size keeps changing, a texture of a nearby size stands in. The reference holds for this frame.
  const platform::Texture& Get(const RasterRecipe& recipe);

  /// How often an SVG has been rasterised.
  int RasterisedCount() const { return _rasterisedCount; }

 private:
  struct Hash {
    std::size_t operator()(const RasterRecipe& recipe) const;
  };
  template <class Value>
  using Cache = platform::RecentCache<RasterRecipe, Value, Hash>;

  /// An unbroken run of frames that asked for a recipe.
  struct Demand {
    int firstFrame;
    int lastFrame;
  };

  const platform::Texture& Exact(const RasterRecipe& recipe);
  platform::Bitmap Make(const RasterRecipe& recipe);
  std::vector<RasterRecipe>& MadeLike(const RasterRecipe& recipe);
  const platform::Texture* FindStandIn(const RasterRecipe& recipe);
  bool HasSettled(const RasterRecipe& recipe);

  Cache<platform::Texture> _textures;
  Cache<std::vector<RasterRecipe>> _madeSizes;
  Cache<Demand> _demands;
  int _frame = 0;
  bool _allowsStandIns = false;
  int _refinementsLeft = 0;
  int _rasterisedCount = 0;
};

}  // namespace vesk
