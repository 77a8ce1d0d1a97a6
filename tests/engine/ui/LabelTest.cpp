/*
 * Tests a text label from both ends: how seldom it asks the fonts for work, and what its pixels
 * look like. The first test swaps in fonts that count their calls and runs drawn frames, the
 * second captures the screen and walks outwards from its middle.
 */
#include "engine/ui/Label.h"

#include "engine/render/Renderer.h"
#include "platform/Fonts.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

// Counts measuring and rasterising alike, but not glyph lookups. Each text is one unit wide and
// has no masks, so nothing visible is drawn.
struct CountingFonts : platform::Fonts {
  bool HasGlyph(char32_t) override { return true; }
  float Measure(std::u32string_view, Typeface) override {
    ++calls;
    return 1;
  }
  std::vector<platform::GlyphMask> Rasterise(std::u32string_view, Typeface, float, int) override {
    ++calls;
    return {};
  }

  int calls = 0;
};

using LabelTest = EngineTest;

TEST_F(LabelTest, TouchesTheFontsOnlyToDrawSomethingNew) {
  Platform().fonts = std::make_unique<CountingFonts>();
  // Refers into the font object owned by the platform, so that object must not be replaced while
  // the test runs.
  int& calls = static_cast<CountingFonts&>(*Platform().fonts).calls;
  const auto drawUsesFonts = [&] {
    // Cleared before each frame, so the answer concerns this draw alone.
    calls = 0;
    Engine::Get().RunFrame(kFrame, Engine::Drawing::Draw);
    return calls > 0;
  };
  LoadScene("<node><Canvas/><node name='label' size='300 100'><Label text='1'/></node></node>");
  auto& label = At<Label>("label");
  Frames(2);
  // Frames that are not drawn leave the fonts alone, even right after loading.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(drawUsesFonts());

  // Setting the same text, fading, moving and scaling between 0.9 and 1.2 must all reuse what the
  // first draw prepared.
  label.SetText("1");
  label.SetAlpha(0.5F);
  At("label").SetAnchoredPosition({40, 40});
  for (const float scale : {1.0F, 1.1F, 1.2F, 0.9F, 1.0F, 1.0F}) {
    At("label").SetScale({scale, scale});
    EXPECT_FALSE(drawUsesFonts()) << scale;
  }

  label.SetText("2");
  EXPECT_TRUE(drawUsesFonts());
}

TEST_F(LabelTest, DrawsTaggedLettersInsideTheirOutline) {
  LoadScene(R"(<node><Canvas/><node name="label" size="600 400"><Label size="300" outline="20" outlineColor="#0000ff"/>
               </node></node>)");
  At<Label>("label").SetText("<color=#00ff00>I</color>");
  const platform::Bitmap screen = Renderer::Get().Capture();

  const auto coloursFromMiddle = [&](int stepX, int stepY) {
    std::string colours;
    for (int i = 0; i < 100; ++i) {
      const platform::Pixel pixel = screen.At(270 + i * stepX, 480 + i * stepY);
      // Blended pixels at an edge reach 255 in neither channel and add no letter. The outline may
      // therefore count 8 to 10 pixels instead of one exact number.
      if (pixel.g == 255) colours += 'g';
      if (pixel.b == 255) colours += 'b';
    }
    return colours;
  };
  for (const auto& [x, y] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    EXPECT_THAT(coloursFromMiddle(x, y), testing::MatchesRegex("g+b{8,10}"));
  }
  // Walking down and up must give almost equal lengths, which holds only if the letter is centred
  // vertically.
  EXPECT_NEAR(coloursFromMiddle(0, 1).size(), coloursFromMiddle(0, -1).size(), 3);
}

}  // namespace
}  // namespace vesk
