/*
 * Draws small scenes and checks the pixels, and also queries drawing order, tap targets and the
 * layout of the view without drawing. Most pixel checks go through Show, which loads nodes onto a
 * black canvas and keeps a capture, and PixelAt, which reads that capture at a place in design
 * units. Two pictures written by the fixture serve as test art: one tells left from right, the
 * other tells border from middle. The last tests count rasterised pictures and live particles.
 */
#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using platform::Pixel;
using testing::ElementsAre;

// The channels run blue, green, red, alpha, so red has its 255 in third place.
constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kBlue{255, 0, 0, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// Prepares the test art and offers three views of a scene: its pixels, its order of drawing and
// its tap targets.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    // Red left of the pivot and blue right of it, all of it above.
    WriteContent("art/halves.svg", R"(<svg viewBox="-50 -100 100 100">
      <rect x="-50" y="-100" width="50" height="100" fill="#ff0000"/><rect y="-100" width="50" height="100" fill="#0000ff"/>
    </svg>)");
    // The slices are cut at 20 but the red edge is only 16 wide, so the blue reaches into the
    // corners. A corner that keeps its size therefore shows blue 20 units from the edges, while a
    // stretched one would still be red there.
    WriteContent("art/framed.svg", R"(<svg viewBox="0 0 60 60" data-slice="20 20 20 20">
      <rect width="60" height="60" fill="#ff0000"/><rect x="16" y="16" width="28" height="28" fill="#0000ff"/>
    </svg>)");
  }

  /// Shows the nodes on a black canvas.
  void Show(const std::string& nodes) {
    // The black image belongs to the canvas node itself, so it lies behind the nodes given and
    // shows where they drew nothing.
    LoadScene(R"(<node name="canvas"><Canvas/><Image color="#000000"/>)" + nodes + "</node>");
    _shot = Renderer::Get().Capture();
  }

  /// In design units from the middle, y up.
  Pixel PixelAt(Vec2 place) const {
    // Places are turned into world units first, then into pixels of the current view. Show must
    // have run before, since the pixel comes from its capture.
    const Vec2 pixel = View::Current().WorldToScreen().Apply(place / kDesignUnitsPerWorldUnit);
    return _shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  // Names from back to front, so the last one is drawn on top.
  std::vector<std::string> DrawOrder() {
    std::vector<std::string> names;
    for (const DrawItem& item : ListGraphics(View::Current())) names.push_back(item.graphic->GetNode().Name());
    return names;
  }

  // Empty where no graphic takes the tap.
  std::string TappedAt(Vec2 place) {
    const Graphic* target = TapTargetAt(View::Current(), place / kDesignUnitsPerWorldUnit);
    return target ? target->GetNode().Name() : "";
  }

 private:
  platform::Bitmap _shot;
};

TEST_F(DrawingTest, GraphicsCoverWhatTheirFieldsSay) {
  // Points sit a few units either side of an expected edge of the 400 by 200 node. For example, an
  // amount of 0.75 shows 300 units from the left, up to 100: 95 is blue and 105 is black. The
  // change from red to blue stays at 0, so the picture is cut and not squeezed.
  const struct {
    const char* components;
    std::vector<Vec2> red, blue, black;
  } cases[] = {
      {R"(<SpriteRenderer sprite="halves" pixelsPerUnit="1"/>)", {{-45, 95}}, {{45, 5}}, {{45, -5}, {55, 50}}},
      {R"(<Image sprite="halves"/>)", {{-195, -95}}, {{195, 95}}, {{205, 0}}},
      {R"(<Image sprite="halves" fit="contain"/>)", {{-95, -95}}, {{95, 95}}, {{105, 0}}},
      {R"(<Image sprite="halves" fit="cover"/>)", {{-195, -95}}, {{195, 95}}, {{50, 105}}},
      {R"(<Image sprite="halves" fit="tile"/>)", {{-175, 0}, {125, 90}}, {{-125, 0}, {175, -90}}, {{205, 0}}},
      {R"(<Image sprite="halves" uvOffset="0.5 0" uvSize="2 1"/>)", {{-50, 0}, {150, 0}}, {{-150, 0}, {50, 0}}, {}},
      {R"(<Image sprite="halves" amount="0.75"/>)", {{-5, 0}}, {{95, 0}}, {{105, 0}}},
      {R"(<Image color="#ff0000" fill="down" amount="0.25"/>)", {{0, 55}}, {}, {{0, 45}}},
      {R"(<Image sprite="halves" fill="clockwise" amount="0.25"/>)", {}, {{50, 50}}, {{50, -50}, {-50, 50}}},
      {R"(<Image sprite="halves" fill="counter-clockwise" amount="0.75"/>)", {{-50, 50}}, {{50, -50}}, {{50, 50}}},
      {R"(<Image sprite="framed"/>)", {{-190, 0}, {0, 90}}, {{-180, 80}, {180, -80}}, {}},
      {R"(<Image sprite="framed" amount="0.5"/>)", {{-190, 0}, {-10, 0}}, {{-20, 0}}, {{5, 0}}},
      {R"(<Image sprite="framed" amount="0.025" fill="left"/>)", {{195, 0}}, {}, {{185, 0}}},
      {R"(<Mask/><node size="900 900"><Image sprite="halves"/></node>)", {{-195, 95}}, {}, {{-205, 0}, {9, 105}}},
      {R"(<CanvasGroup color="#ff00ff"/><node size="50 50"><Image color="#ffff00"/></node>)", {{0, 0}}, {}, {}},
  };
  // The framed picture behaves differently: at an amount of 0.5 the whole frame is drawn 200 units
  // wide with both borders intact, so -10 is red again. With the uv fields two pictures fit
  // across, starting half a picture in. The group's colour multiplies: magenta times yellow leaves
  // red.
  for (const auto& [components, red, blue, black] : cases) {
    SCOPED_TRACE(components);
    Show(R"(<node size="400 200">)" + std::string(components) + "</node>");
    for (const Vec2 place : red) EXPECT_EQ(PixelAt(place), kRed) << place.x << ' ' << place.y;
    for (const Vec2 place : blue) EXPECT_EQ(PixelAt(place), kBlue) << place.x << ' ' << place.y;
    for (const Vec2 place : black) EXPECT_EQ(PixelAt(place), kBlack) << place.x << ' ' << place.y;
  }
}

TEST_F(DrawingTest, GroupsFadeGreyAndFlashWhatIsBelowThem) {
  // Puts a half-transparent picture below the given group and reads a point in its red half.
  const auto redUnder = [this](const std::string& group) {
    Show("<node>" + group + R"(<node size="200 200"><CanvasGroup alpha="0.5"/><Image sprite="halves"/></node></node>)");
    return PixelAt({-50, 0});
  };
  // The two alphas multiply: 255 times 0.5 times 0.5 is about 64. A full flash turns the red white
  // but keeps the inner alpha, which gives a green of 128 over black.
  EXPECT_NEAR(redUnder(R"(<CanvasGroup alpha="0.5"/>)").r, 64, 4);
  EXPECT_NEAR(redUnder(R"(<CanvasGroup flash="1"/>)").g, 128, 4);
  const Pixel grey = redUnder(R"(<CanvasGroup grey="true"/>)");
  EXPECT_TRUE(grey.r == grey.b && grey.r > 0);
}

TEST_F(DrawingTest, OrderFollowsCanvasesThenGroupsThenDepthThenTheTree) {
  LoadScene(R"(
    <node name="hud"><Canvas order="5"/><Image/>
      <node name="lifted"><Image/></node>
      <node name="hidden" active="false"><Image/></node>
      <node name="last"><Image/></node>
    </node>
    <node><DepthByY/>
      <node name="top"  at="0 9"><SortingGroup order="1"/><Image/></node>
      <node name="near" at="0 -1"><Image/><node name="hat" at="0 5"><Image/></node></node>
      <node name="far" at="0 1"><Image/></node>
    </node>
    <node name="sky"><Canvas order="-5"/><Image/></node>)");
  // The far node comes before the near one because it stands higher. The hat stays with its parent
  // although its own y is 5, and the top node goes last in its sheet because of its sorting group,
  // not its height.
  EXPECT_THAT(DrawOrder(), ElementsAre("sky", "far", "near", "hat", "top", "hud", "lifted", "last"));
  EXPECT_EQ(SheetOrderOf(At("lifted")), 5);
  EXPECT_EQ(SheetOrderOf(At("hat")), 0);

  Canvas& lift = At("lifted").Add<Canvas>();
  lift.SetSortingOrder(999);
  EXPECT_EQ(SheetOrderOf(At("lifted")), 5) << "an inner canvas takes the order of its sheet until it sets its own";
  lift.SetOverrideSorting(true);
  EXPECT_EQ(DrawOrder().back(), "lifted");
  EXPECT_EQ(SheetOrderOf(At("lifted")), 999);
  // Gaining a canvas of its own must not change the node's scale.
  EXPECT_EQ(At("lifted").Scale(), (Vec2{1, 1}));
  // Without its own canvas the node falls back into the order of the tree.
  lift.Destroy();
  EXPECT_EQ(DrawOrder().back(), "last");
}

TEST_F(DrawingTest, ATapFindsTheTopmostGraphicThatTakesIt) {
  Show(R"(
    <node name="under" size="900 900"><Image taps="true"/></node>
    <node size="200 200"><Mask/><node name="clear" size="600 600"><Image alpha="0" taps="true"/></node></node>
    <node name="decoration" size="900 900"><Image/></node>
    <node><CanvasGroup taps="false"/><node name="muted" size="900 900"><Image taps="true"/></node></node>
    <node name="shrunk" size="900 900" scale="0"><Image taps="true"/></node>)");
  // The clear image takes taps at an alpha of 0, but only within its mask, which ends at 100. The
  // nodes above it are passed over: one takes no taps, one is muted by its group and one is scaled
  // to nothing. At 460 the point is outside the 900-wide image too.
  EXPECT_EQ(TappedAt({90, 0}), "clear");
  EXPECT_EQ(TappedAt({110, 0}), "under");
  EXPECT_EQ(TappedAt({460, 0}), "");
}

TEST(View, ShowsTheWholeDesignAndCentresAWideWindow) {
  const struct {
    platform::PixelSize window;
    Vec2 design;
    float left;
  } cases[] = {{{540, 960}, {1080, 1920}, 0},
               {{1080, 2400}, {1080, 2400}, 0},
               {{768, 1024}, {1440, 1920}, 0},
               {{1920, 1080}, {1440, 1920}, 555}};
  // The design is at least 1080 by 1920 and grows along one side to fit the window, up to a width
  // of 1440. In the 1920 by 1080 window the scale is 1080 / 1920, so 1440 units take 810 pixels
  // and leave 555 on either side.
  for (const auto& [window, design, left] : cases) {
    const View view(window);
    EXPECT_NEAR(Distance(view.DesignSize(), design), 0, 0.01) << window.width;
    EXPECT_EQ(view.Viewport().min.x, left);
    EXPECT_EQ(view.WorldToScreen().Apply({}).x, window.width / 2);
  }
}

TEST_F(DrawingTest, AScaleTweenIsNotRasterisedEveryFrameAndEndsSharp) {
  Show(R"(<node name="icon" size="800 800"><Image sprite="halves"/></node>)");
  // Changes the scale by the same step before each drawn frame, then gives the count of rasterised
  // pictures so far, which adds up over the calls.
  const auto rasterisedAfter = [this](int frames, float step) {
    for (int i = 0; i < frames; ++i) {
      At("icon").SetScale(At("icon").Scale() + Vec2{step, step});
      Engine::Get().RunFrame(kFrame, Engine::Drawing::Draw);
    }
    return Renderer::Get().GetRasters().RasterisedCount();
  };
  EXPECT_EQ(rasterisedAfter(5, 0), 1);
  // The scale shrinks from 1 to about 0.7 while the first raster is reused. Only once the size has
  // held still is a second one made to fit it.
  EXPECT_EQ(rasterisedAfter(30, -0.01F), 1);
  EXPECT_EQ(rasterisedAfter(30, 0), 2);
}

TEST_F(DrawingTest, ParticlesFlyEndAndLeaveTheGamesChanceAlone) {
  // A copy, taken before any particle exists: if the particles drew from the game's generator, the
  // two would differ at the end.
  Random untouched = GameRandom();
  LoadScene(R"(
    <node name="burst"><ParticleSystem sprites="halves" burst="5" life="0.5" whenDone="destroy"/></node>
    <node name="stream"><ParticleSystem sprites="halves" rate="30" duration="1" delay="0.5" life="2"/></node>)");
  const Ref<ParticleSystem> burst = At<ParticleSystem>("burst");
  // At 0.4 seconds the burst still lives and the stream has not passed its delay.
  Wait(0.4);
  EXPECT_EQ(burst->ParticleCount(), 5U);
  EXPECT_EQ(At<ParticleSystem>("stream").ParticleCount(), 0U);
  Wait(1.5);
  EXPECT_FALSE(burst);
  // At 1.9 seconds the stream has sent out 30 a second for one second, from 0.5 to 1.5, and with a
  // life of 2 none has ended yet.
  EXPECT_NEAR(At<ParticleSystem>("stream").ParticleCount(), 30, 1);
  EXPECT_EQ(GameRandom().NextBits(), untouched.NextBits());

  LoadScene(
      R"(<node><ParticleSystem sprites="halves" burst="1" life="9" speed="300" direction="0" spread="0"/></node>)");
  Wait(1);
  // With no spread the particle's path is fixed: 300 units along direction 0 after one second. The
  // pixel must fall on its blue half, which checks both distance and heading.
  EXPECT_EQ(Renderer::Get().Capture().At(430, 455), kBlue);
}

}  // namespace
}  // namespace vesk
