/*
 * Exercises vector art through sprites: the tests write small SVG files into the test content,
 * then either rasterise a sprite and compare pixels or load a scene that names one and match the
 * error. Svg and GradientSquare build the file texts, so sizes, gradient ids and line numbers in
 * the expectations depend on those two helpers. Files can draw other files by name, and both the
 * successful and the failing cases cross that link.
 */
#include "engine/render/Sprite.h"

#include "engine/render/art/SvgArt.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using platform::Pixel;
using SpriteTest = EngineTest;

std::string Svg(const std::string& shapes) { return "<svg viewBox=\"0 0 20 10\">\n" + shapes + "</svg>"; }

// Both stops have the same colour, so every sampled pixel inside the square has one exact value.
// The id is the same for each colour, so two such files used together would show any mix-up of
// gradients.
std::string GradientSquare(const std::string& color) {
  const std::string stops =
      R"(<stop offset="0" stop-color=")" + color + R"("/><stop offset="1" stop-color=")" + color + R"("/>)";
  return Svg(R"(<linearGradient id="same">)" + stops +
             R"x(</linearGradient><rect width="10" height="10" fill="url(#same)"/>)x");
}

TEST_F(SpriteTest, UsedFilesArePlacedKeepTheirOwnGradientsAndChangePalette) {
  WriteContent("art/team.svg", GradientSquare("#3D8BFD"));
  WriteContent("art/green.svg", GradientSquare("#00ff00"));
  WriteContent("art/both.svg", Svg(R"x(<use href="team"/><use href="green" transform="translate(10 0)"/>)x"));

  // The green square is moved 10 to the right, so x = 5 samples the first file and x = 15 the
  // second. Pixel lists blue first: #3D8BFD is expected as fd, 8b, 3d.
  const platform::Bitmap own = Sprite("both").Art().Rasterise({20, 10});
  EXPECT_EQ(own.At(5, 5), (Pixel{0xfd, 0x8b, 0x3d, 0xff}));
  EXPECT_EQ(own.At(15, 5), (Pixel{0, 0xff, 0, 0xff}));
  EXPECT_EQ(Sprite("both@enemy").Art().Rasterise({20, 10}).At(5, 5), (Pixel{0x4f, 0x54, 0xf0, 0xff}));
  EXPECT_EQ(Sprite("both@enemy").WithPalette(""), Sprite("both"));
}

TEST_F(SpriteTest, FaultyArtNamesItsFileLineAndCause) {
  WriteContent("art/loop.svg", Svg(R"(<use href="bad"/>)"));
  const struct {
    std::string svg;
    const char* sprite;
    const char* message;
  } cases[] = {
      {"", "nothing", "Test.xml:1: .*unknown sprite 'nothing'"},
      {Svg(""), "icons/gem@pink", "Test.xml:1: .*unknown palette 'pink'"},
      {Svg(R"(<use href="gone"/>)"), "bad", "bad.svg:2: unknown sprite 'gone'"},
      {Svg(R"(<use href="loop"/>)"), "bad", "loop.svg:2: the sprite 'bad' uses itself"},
      {Svg("<text>Hi</text>"), "bad", "bad.svg:2: <text> cannot be drawn"},
      {Svg(R"x(<rect fill="url(#sky)"/>)x"), "bad", "bad.svg:2: nothing has the id 'sky'"},
      {Svg("<linearGradient><stop/></linearGradient>"), "bad", "bad.svg:2: .*two stops"},
      {"<svg/>", "bad", "bad.svg:1: .*viewBox"},
      {R"(<svg viewBox="0 0 9 9" data-slice="5 1 5 1"/>)", "bad", "bad.svg:1: .*do not fit"},
  };
  for (const auto& [svg, sprite, message] : cases) {
    WriteContent("art/bad.svg", svg);
    const std::string node = R"(<node><Image sprite=")" + std::string(sprite) + R"("/></node>)";
    EXPECT_THAT([&] { LoadScene(node); }, testing::ThrowsMessage<ContentError>(testing::ContainsRegex(message)));
  }
}

}  // namespace
}  // namespace vesk
