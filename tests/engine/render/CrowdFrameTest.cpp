// A whole battlefield with a crowd on it, against a picture of the same frame that is kept with the tests. A change
// that should only make drawing faster must leave every pixel within one step of colour of it.
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "engine/motion/Animator.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/display/Sdl.h"
#include "tests/support/EngineTest.h"
#include "tools/support/Checkout.h"

namespace vesk {
namespace {

using platform::Bitmap;
using platform::Pixel;

constexpr const char* kReference = "tests/engine/render/crowd-frame.png";
constexpr const char* kSquad[] = {"swordsman", "archer", "hammerer", "knight",
                                  "foxblade",  "wizard", "lancer",   "royal-guard"};
constexpr int kRows = 6;

/// The scenery is opaque, the puppets have soft edges and wide clear margins, and the tinted and the see-through
/// pieces take the slower ways through the blend.
std::string Battlefield() {
  std::string nodes = R"(
    <node name="scenery">
      <Canvas order="-1"/>
      <SpriteRenderer sprite="backgrounds/greenvale/hamlet" pixelsPerUnit="1"/>
      <node at="-440 0"><SpriteRenderer sprite="castles/greenvale/knights" pixelsPerUnit="1"/></node>
      <node at="440 0" turned="true"><SpriteRenderer sprite="castles/greenvale/royal@enemy" pixelsPerUnit="1"/></node>
      <node at="0 300"><SpriteRenderer sprite="effects/aura" pixelsPerUnit="1" color="#ff6fbb"/></node>
      <node at="-200 -200"><SpriteRenderer sprite="castles/greenvale/knights" pixelsPerUnit="1" color="#80c0ff90"/></node>
      <node anchor="stretch-bottom" size="0 540"><Image sprite="ui/panel-plum"/></node>
      <node anchor="stretch-top" size="0 200"><Image color="#10204080"/></node>
    </node>
    <node name="lane"><DepthByY/>)";
  for (int row = 0; row < kRows; ++row) {
    for (int i = 0; i < static_cast<int>(std::size(kSquad)); ++i) {
      const bool isEnemy = i >= 4;
      const float x = -2.4F + 0.6F * static_cast<float>(i) + 0.13F * static_cast<float>(row);
      const float y = 0.5F - 0.2F * static_cast<float>(row);
      nodes += "<node template=\"puppets/greenvale/" + std::string(kSquad[i]) + "\" at=\"" + std::to_string(x) + " " +
               std::to_string(y) + "\"" + (isEnemy ? R"( palette="@enemy" turned="true")" : "") + "/>";
    }
  }
  return nodes + "</node>";
}

/// Empty where there is no such picture.
Bitmap LoadPng(const std::string& path) {
  const platform::SdlPtr<SDL_Surface> surface(IMG_Load(path.c_str()));
  return surface ? platform::ToBitmap(*surface) : Bitmap();
}

int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const Pixel p = a.pixels[i];
    const Pixel q = b.pixels[i];
    largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return largest;
}

class CrowdFrameTest : public EngineTest {};

TEST_F(CrowdFrameTest, DrawsTheCrowdAsItWasDrawnBefore) {
  LoadScene(Battlefield());
  Node& lane = At("lane");
  for (std::size_t i = 0; i < lane.ChildCount(); ++i)
    lane.Child(i).Get<Animator>().Play(i % 3 == 0 ? "Attack" : "Walk");
  Frames(20);
  const Bitmap frame = Renderer::Get().Capture();

  const Bitmap reference = LoadPng(CheckoutPath(kReference));
  const bool isSameSize = frame.width == reference.width && frame.height == reference.height;
  const int difference = isSameSize ? LargestDifference(frame, reference) : 255;
  if (difference > 1) platform::SavePng(frame, "crowd-frame.actual.png");
  EXPECT_LE(difference, 1) << "the frame as drawn now is in crowd-frame.actual.png, in the folder the test ran in";
}

}  // namespace
}  // namespace vesk
