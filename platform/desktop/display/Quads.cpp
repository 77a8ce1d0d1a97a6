/*
 * Turns a quad's corner and edge vectors into what the drawing code needs: a whole-pixel rectangle
 * when it is upright, or two triangles at any angle. Rectangle edges all pass through
 * NearestPixel, so equal coordinates land on the same pixel.
 */
#include "platform/desktop/display/Quads.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vesk::platform {
namespace {

constexpr float kUnseenSlant = 0.25F;
constexpr float kFarOffScreen = 1e6F;
// An exact 2.5 gives 3.01 and becomes 3; a half that came out slightly low, such as 2.495, gives
// 3.005 and becomes 3 too.
constexpr float kJustOverHalf = 0.51F;

}  // namespace

int NearestPixel(float coordinate) {
  // Clamping comes first because casting a float beyond the range of int is undefined.
  return static_cast<int>(std::floor(std::clamp(coordinate, -kFarOffScreen, kFarOffScreen) + kJustOverHalf));
}

bool IsUpright(const Quad& quad) {
  return std::abs(quad.across.y) < kUnseenSlant && std::abs(quad.down.x) < kUnseenSlant;
}

SDL_Rect CoveredPixels(const Quad& quad) {
  // The far edge is rounded as a place, not as a width, so it equals the next quad's near edge.
  // Sorting the two keeps a mirrored quad's width positive.
  const auto [left, right] = std::minmax({NearestPixel(quad.corner.x), NearestPixel(quad.corner.x + quad.across.x)});
  const auto [top, bottom] = std::minmax({NearestPixel(quad.corner.y), NearestPixel(quad.corner.y + quad.down.y)});
  return {left, top, right - left, bottom - top};
}

void RenderQuad(SDL_Renderer& renderer, SDL_Texture* texture, SDL_FRect source, const Quad& quad, Pixel color) {
  const auto vertex = [&](float u, float v) {
    return SDL_Vertex{
        {quad.corner.x + quad.across.x * u + quad.down.x * v, quad.corner.y + quad.across.y * u + quad.down.y * v},
        {color.r, color.g, color.b, color.a},
        {source.x + source.w * u, source.y + source.h * v}};
  };
  const std::array vertices{vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer, texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

}  // namespace vesk::platform
