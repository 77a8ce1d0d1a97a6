/*
 * Draws on small screens and reads pixels back, to pin down where quads land and how colours
 * blend. The shared cases run on both forms of Graphics; the later ones hold the software form to
 * stricter rules: no dark fringes, no blur at half pixels, no pixel blended twice. The last test
 * is about the cache alone, which forgets entries when a frame ends.
 */
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/RecentCache.h"
#include "platform/desktop/display/GpuGraphics.h"
#include "platform/desktop/display/SoftwareGraphics.h"

namespace vesk::platform {
namespace {

constexpr int kSide = 40;
// Pixel lists blue, green, red and alpha, so red has its 255 in the third place.
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kBlue{255, 0, 0, 255};

/// Red on the left, blue on the right.
Texture TwoHalves() {
  Bitmap bitmap(10, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) bitmap.At(x, y) = x < 5 ? kRed : kBlue;
  }
  return Texture(bitmap);
}

/// Both forms of drawing. The GPU's runs on SDL's software renderer, which takes the same calls.
class GraphicsTest : public testing::TestWithParam<bool> {
 protected:
  GraphicsTest() {
    if (GetParam()) {
      _graphics = std::make_unique<GpuGraphics>(Own(SDL_CreateSoftwareRenderer(_screen.get()), "draw"));
    } else {
      _graphics = std::make_unique<SoftwareGraphics>(PixelSize{kSide, kSide});
    }
  }

  // The software renderer draws into this surface, so it is declared before _graphics and outlives
  // it.
  SdlPtr<SDL_Surface> _screen{SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_XRGB8888)};
  std::unique_ptr<Graphics> _graphics;
};

TEST_P(GraphicsTest, PlacesATextureAsItsQuadSays) {
  // A quad is a corner, the vector along the texture's width and the one along its height. In the
  // quarter turn the width runs down from (30, 10) by 20, so red fills y 10 to 19 and blue y 20 to
  // 29.
  const struct {
    const char* name;
    Quad quad;
    SDL_Point red, blue;
  } cases[] = {
      {"own size", {{10, 10}, {10, 0}, {0, 10}}, {10, 10}, {19, 19}},
      {"enlarged", {{10, 10}, {20, 0}, {0, 20}}, {10, 29}, {29, 10}},
      {"mirrored", {{30, 10}, {-20, 0}, {0, 20}}, {28, 20}, {12, 20}},
      {"quarter turn", {{30, 10}, {0, 20}, {-20, 0}}, {20, 12}, {20, 28}},
      {"slanted", {{20, 4}, {16, 16}, {-16, 16}}, {15, 15}, {25, 25}},
      {"far larger than the screen", {{-180, 10}, {400, 0}, {0, 400}}, {-1, -1}, {-1, -1}},
  };
  const Texture texture = TwoHalves();
  for (const auto& [name, quad, red, blue] : cases) {
    SCOPED_TRACE(name);
    _graphics->Begin(kBlack);
    _graphics->Draw(texture, texture.Bounds(), quad, kWhitePixel);
    const Bitmap shot = _graphics->Capture();
    // (8, 8) lies outside every quad of the table and (18, 18) inside each.
    EXPECT_EQ(shot.At(8, 8), kBlack);
    EXPECT_NE(shot.At(18, 18), kBlack);
    if (red.x < 0) continue;
    EXPECT_EQ(shot.At(red.x, red.y), kRed);
    EXPECT_EQ(shot.At(blue.x, blue.y), kBlue);
  }
}

TEST_P(GraphicsTest, ClipsTintsAndBlends) {
  const Texture texture = TwoHalves();
  const Quad whole{{0, 0}, {kSide, 0}, {0, kSide}};
  _graphics->Begin(kWhitePixel);
  _graphics->SetClip({0, 0, 10, 10});
  // Takes only the blue half of the texture. The tint scales each channel, so blue becomes 255 *
  // 100 / 255 = 100.
  _graphics->Draw(texture, {5, 0, 5, 10}, whole, {100, 255, 255, 255});
  _graphics->SetClip({20, 20, 10, 10});
  _graphics->Fill(whole, {0, 0, 0, 128});
  _graphics->SetClip({20, 0, 10, 10});
  _graphics->Fill({{20, -40}, {60, 60}, {-60, 60}}, kRed);
  const Bitmap shot = _graphics->Capture();
  EXPECT_EQ(shot.At(5, 5), (Pixel{100, 0, 0, 255}));
  EXPECT_NEAR(shot.At(25, 25).g, 127, 2);
  EXPECT_EQ(shot.At(25, 5), kRed);
  EXPECT_EQ(shot.At(15, 15), kWhitePixel);
}

INSTANTIATE_TEST_SUITE_P(Forms, GraphicsTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Gpu" : "Software"; });

TEST(SoftwareGraphics, TurningAWhiteShapeLeavesNoDarkFringe) {
  Bitmap dot(8, 8);
  for (int i = 2; i < 6; ++i) dot.At(i, 3) = dot.At(i, 4) = kWhitePixel;
  const Texture texture(dot);
  SoftwareGraphics graphics({kSide, kSide});
  graphics.Begin(kWhitePixel);
  graphics.Draw(texture, texture.Bounds(), {{15, 2}, {22, 9}, {-9, 22}}, kWhitePixel);
  // The empty pixels around the shape must lend no colour to its edge: were their black mixed in,
  // a half-covered pixel would be 128 at half alpha, about 191 on white.
  for (const Pixel pixel : graphics.Capture().pixels) ASSERT_GE(pixel.r, 252);
}

TEST(SoftwareGraphics, APictureOnHalfPixelsStaysSharp) {
  const Texture texture = TwoHalves();
  SoftwareGraphics graphics({kSide, kSide});
  graphics.Begin(kBlack);
  graphics.Draw(texture, texture.Bounds(), {{3.5F, 3.5F}, {10.5F, 0}, {0, 9.5F}}, kWhitePixel);
  for (const Pixel pixel : graphics.Capture().pixels) ASSERT_TRUE(pixel == kBlack || pixel == kRed || pixel == kBlue);
}

TEST(SoftwareGraphics, BlendsEveryPixelOfARowOnceWhateverItsLength) {
  SoftwareGraphics graphics({kSide, kSide});
  for (int length = 1; length <= 9; ++length) {
    graphics.Begin(kBlack);
    // White at alpha 128 on black gives 128; a pixel blended twice would give about 192 and a
    // missed one 0. Starting at x 1 also shows a spill to the left.
    graphics.Fill({{1, 0}, {static_cast<float>(length), 0}, {0, 1}}, {255, 255, 255, 128});
    const Bitmap shot = graphics.Capture();
    for (int x = 0; x < 12; ++x) ASSERT_EQ(shot.At(x, 0).g, x >= 1 && x <= length ? 128 : 0) << length << ' ' << x;
  }
}

/// A tall screen is laid in several bands at once: what reaches across them must still be blended once in each pixel.
TEST(SoftwareGraphics, BlendsEveryPixelOnceAcrossTheBandsOfATallScreen) {
  constexpr int kTall = 3000;
  Bitmap white(4, 4);
  std::ranges::fill(white.pixels, kWhitePixel);
  const Texture texture(white);
  SoftwareGraphics graphics({kSide, kTall});
  graphics.Begin(kBlack);
  graphics.Fill({{0, 0}, {kSide / 2, 0}, {0, kTall}}, {255, 255, 255, 128});
  graphics.Draw(texture, texture.Bounds(), {{kSide / 2, 0}, {kSide / 2, 0}, {0, kTall}}, {255, 255, 255, 128});
  const Bitmap shot = graphics.Capture();
  for (int y = 0; y < kTall; ++y) {
    ASSERT_EQ(shot.At(0, y).g, 128) << y;
    ASSERT_EQ(shot.At(kSide - 1, y).g, 128) << y;
  }
}

TEST(RecentCache, ForgetsTheLongestUnusedButNothingOfThisFrame) {
  RecentCache<int, int> cache(2500);
  for (const int key : {1, 2}) {
    cache.Add(key, key, 1000);
    cache.EndFrame();
  }
  // Makes 1 more recently used than 2. With 3 added the sizes come to 3000, over the 2500 allowed,
  // and dropping 2 alone brings them to 2000.
  cache.Find(1);
  cache.Add(3, 3, 1000);
  cache.EndFrame();
  EXPECT_FALSE(cache.Find(2));
  EXPECT_TRUE(cache.Find(1) && cache.Find(3));

  // The finds just above count as uses in this frame, so 1, 3 and the new 4 all stay although they
  // come to 11000.
  cache.Add(4, 4, 9000);
  cache.EndFrame();
  EXPECT_TRUE(cache.Find(1) && cache.Find(3) && cache.Find(4));
}

}  // namespace
}  // namespace vesk::platform
