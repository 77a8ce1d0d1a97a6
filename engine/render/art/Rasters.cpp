#include "engine/render/art/Rasters.h"

#include <cmath>
#include <cstdint>

#include "engine/render/art/SvgArt.h"

namespace vesk {
namespace {

using platform::Bitmap;
using platform::Texture;

constexpr std::size_t kTextureBytes = 24 << 20;
constexpr std::size_t kBookkeepingBytes = 1 << 20;
constexpr std::size_t kSizesRemembered = 24;
constexpr int kFramesToSettle = 3;
/// Spreads the sharpening of a whole screen that has come to rest over several frames.
constexpr int kRefinementsPerFrame = 6;

// How much a stand-in may be scaled before it blurs or breaks up, and how much its borders may be distorted.
constexpr float kMostEnlarged = 1.25F;
constexpr float kMostReduced = 0.5F;
constexpr float kMostDistorted = 0.05F;

float Ratio(int a, int b) { return static_cast<float>(a) / static_cast<float>(b); }

// Judges each side alone. A texture 100 wide may serve for 50 to 125. If both were rastered at 100
// but one is stretched to 200 and the other to 220, the scale is 1.1 while the borders should keep
// theirs, so 10% of distortion rules it out.
bool CanStandIn(const RasterRecipe& made, const RasterRecipe& wanted) {
  const auto fits = [&](int platform::PixelSize::*side) {
    const float scale = Ratio(wanted.stretchedSize.*side, made.stretchedSize.*side);
    const float borderScale = Ratio(wanted.size.*side, made.size.*side);
    return scale >= kMostReduced && scale <= kMostEnlarged && std::abs(scale / borderScale - 1) <= kMostDistorted;
  };
  return fits(&platform::PixelSize::width) && fits(&platform::PixelSize::height);
}

void Apply(const RasterFinish& finish, Bitmap& bitmap) {
  // A full turn is skipped because KeepSector would still halve the alpha along the seam opposite
  // the sector's middle.
  if (finish.sectorSweep != RasterFinish::kStepsPerTurn) {
    KeepSector(bitmap, Ratio(finish.sectorStart, RasterFinish::kStepsPerTurn),
               Ratio(finish.sectorSweep, RasterFinish::kStepsPerTurn));
  }
  if (finish.isGrey) Desaturate(bitmap);
  if (finish.flash > 0) Whiten(bitmap, Ratio(finish.flash, RasterFinish::kFlashSteps));
}

}  // namespace

Rasters::Rasters() : _textures(kTextureBytes), _madeSizes(kBookkeepingBytes), _demands(kBookkeepingBytes) {}

// Captures come through here too, so `_frame` counts drawings and not the engine's frames.
void Rasters::BeginFrame(bool followsLastFrame) {
  _textures.EndFrame();
  _madeSizes.EndFrame();
  _demands.EndFrame();
  ++_frame;
  _allowsStandIns = followsLastFrame;
  _refinementsLeft = kRefinementsPerFrame;
}

const Texture& Rasters::Get(const RasterRecipe& recipe) {
  if (const Texture* exact = _textures.Find(recipe)) return *exact;
  if (const Texture* standIn = _allowsStandIns ? FindStandIn(recipe) : nullptr) {
    // HasSettled must be asked first, as it also records the demand. Were the allowance checked
    // first, frames that had used it up would break the run, and the count would start again.
    if (!HasSettled(recipe) || _refinementsLeft == 0) return *standIn;
    --_refinementsLeft;
  }
  std::vector<RasterRecipe>& made = MadeLike(recipe);
  // The oldest size is forgotten and can no longer stand in, even if its texture is still cached.
  if (made.size() == kSizesRemembered) made.erase(made.begin());
  made.push_back(recipe);
  return Exact(recipe);
}

const Texture& Rasters::Exact(const RasterRecipe& recipe) {
  if (const Texture* found = _textures.Find(recipe)) return *found;
  Bitmap bitmap = Make(recipe);
  // Measured before the bitmap is moved into the texture.
  const std::size_t bytes = bitmap.Bytes();
  return _textures.Add(recipe, Texture(std::move(bitmap)), bytes);
}

Bitmap Rasters::Make(const RasterRecipe& recipe) {
  const SvgArt& art = *recipe.art;
  if (recipe.finish != RasterFinish{}) {
    Bitmap bitmap = Exact({&art, recipe.size, recipe.stretchedSize}).Pixels();
    Apply(recipe.finish, bitmap);
    return bitmap;
  }
  if (recipe.stretchedSize != recipe.size) {
    // Turns borders from design units into pixels: 20 units of a drawing 96 wide, rastered at 48,
    // become 10. A drawing without a slice throws here, so only sliced ones may ask for another
    // stretched size.
    const Borders borders = art.slice.value() * (recipe.size.width / art.bounds.Size().x);
    return StretchMiddle(Exact({&art, recipe.size, recipe.size}).Pixels(), borders, recipe.stretchedSize);
  }
  ++_rasterisedCount;
  return art.Rasterise(recipe.size);
}

std::vector<RasterRecipe>& Rasters::MadeLike(const RasterRecipe& recipe) {
  // With both sizes left at their defaults, all sizes of one drawing and finish share a key.
  const RasterRecipe anySize{.art = recipe.art, .finish = recipe.finish};
  if (auto* found = _madeSizes.Find(anySize)) return *found;
  // Charged for a full list at once, since Get lets the list grow later without telling the cache.
  return _madeSizes.Add(anySize, {}, kSizesRemembered * sizeof(RasterRecipe));
}

const Texture* Rasters::FindStandIn(const RasterRecipe& recipe) {
  for (const RasterRecipe& made : MadeLike(recipe)) {
    // Takes the first that fits, in the order they were made, not the closest. Sizes whose texture
    // has left the cache are passed over.
    if (const Texture* texture = CanStandIn(made, recipe) ? _textures.Find(made) : nullptr) return texture;
  }
  return nullptr;
}

bool Rasters::HasSettled(const RasterRecipe& recipe) {
  Demand* demand = _demands.Find(recipe);
  if (!demand) demand = &_demands.Add(recipe, {_frame, _frame}, 0);
  // A frame without a request starts a new run. Asked for in frames 10 to 13, a recipe settles in
  // frame 13; had 12 been missed, the count would start at 13.
  if (demand->lastFrame < _frame - 1) demand->firstFrame = _frame;
  demand->lastFrame = _frame;
  return _frame - demand->firstFrame >= kFramesToSettle;
}

// Leaves out some fields that equality compares. Recipes that differ only in those, such as
// `isGrey`, share a hash and are told apart by the comparison.
std::size_t Rasters::Hash::operator()(const RasterRecipe& recipe) const {
  return platform::HashOf(reinterpret_cast<std::uintptr_t>(recipe.art), recipe.stretchedSize.width,
                          recipe.stretchedSize.height, recipe.finish.flash, recipe.finish.sectorSweep);
}

}  // namespace vesk
