/// A whole frame of 400 animated puppets under the software renderer, against a bare SDL loop over the same sprites.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include "bench/BenchRun.h"
#include "engine/assets/Template.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/SvgArt.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/World.h"
#include "platform/desktop/display/Sdl.h"

namespace vesk {
namespace {

using platform::Own;
using platform::SdlPtr;

constexpr std::size_t kPuppets = 400;
// Half the extent on each axis: places run from -2.4 to 2.4 across and from -0.6 to 0.6 up.
constexpr Vec2 kLaneReach{2.4F, 0.6F};
constexpr int kWarmUpFrames = 240;
// The chance that one puppet gets an order in one frame: with 400 puppets about 8 orders a frame,
// or one for each puppet every 50 frames.
constexpr float kOrdersPerFrame = 0.02F;

/// Soldiers all over the lane, each of which now and then takes up walking or attacking.
class Crowd {
 public:
  Crowd() {
    Node& lane = *FindNode(World::Get().Root(), "lane");
    while (_puppets.size() < kPuppets) {
      // Enlisting moves a child out of the squad, so child 0 is a new one each time and only the
      // emptied squad is destroyed. The count is checked between squads, so the last one may carry
      // the crowd past kPuppets.
      Node& squad = Template<>("bench/squad").Instantiate();
      while (squad.ChildCount() > 0) Enlist(squad.Child(0), lane);
      squad.Destroy();
    }
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }

  void Frame() {
    for (const Ref<Animator>& puppet : _puppets) {
      if (GameRandom().Value() < kOrdersPerFrame) puppet->Play(GameRandom().Range(0, 2) ? "Walk" : "Attack");
    }
    _run.Frames(1, Engine::Drawing::Draw);
  }

 private:
  void Enlist(Node& puppet, Node& lane) {
    puppet.SetParent(lane);
    puppet.SetLocalPosition(kLaneReach * Vec2{GameRandom().Range(-1.0F, 1.0F), GameRandom().Range(-1.0F, 1.0F)});
    _puppets.emplace_back(puppet.Get<Animator>());
  }

  // Declared first, so that the scene exists before the constructor's body looks for the lane, and
  // the application outlives the references to its animators.
  BenchRun _run{"Crowd"};
  std::vector<Ref<Animator>> _puppets;
};

/// The scene's sprites as they stand, rasterised at their size beforehand, and one SDL call for each.
class BareLoop {
 public:
  // Needs a Crowd that is already set up, since it reads the current view and scene. What it takes
  // is a snapshot: the copies stay put while the puppets move on.
  BareLoop() {
    const View view = View::Current();
    const Vec2 screen = view.Viewport().Size();
    _screen = Own(SDL_CreateRGBSurfaceWithFormat(0, ToInt(screen.x), ToInt(screen.y), 0, SDL_PIXELFORMAT_XRGB8888),
                  "make a screen");
    _renderer = Own(SDL_CreateSoftwareRenderer(_screen.get()), "draw");
    for (const DrawItem& item : ListGraphics(view)) {
      // Other kinds of graphic give null from the cast and are left out, as are renderers without
      // a sprite.
      if (const auto* renderer = dynamic_cast<SpriteRenderer*>(item.graphic); renderer && renderer->GetSprite()) {
        Add(*renderer, view.WorldToScreen() * renderer->GetNode().WorldTransform());
      }
    }
  }

  void Frame() {
    SDL_RenderClear(_renderer.get());
    for (const Copy& copy : _copies) {
      SDL_RenderCopyEx(_renderer.get(), copy.texture, nullptr, &copy.place, copy.degrees, nullptr, copy.flip);
    }
    // SDL may queue the copies; flushing makes it draw them within the timed frame.
    SDL_RenderFlush(_renderer.get());
  }

  std::size_t SpriteCount() const { return _copies.size(); }

 private:
  // The texture is borrowed from `_textures`, which must keep it for as long as the copy is used.
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect place;
    double degrees;
    SDL_RendererFlip flip;
  };

  void Add(const SpriteRenderer& renderer, const Transform& toScreen) {
    const Rect bounds = renderer.LocalBounds();
    const Vec2 size = bounds.Size() * Vec2{toScreen.xAxis.Length(), toScreen.yAxis.Length()};
    // The corner is that of the unrotated rectangle around the sprite's centre, because SDL turns
    // a copy about the middle of its place when it is given no other point.
    const Vec2 corner = toScreen.Apply(bounds.Centre()) - size / 2;
    const SDL_Rect place{RoundToInt(corner.x), RoundToInt(corner.y), CeilToInt(size.x), CeilToInt(size.y)};
    const SvgArt& art = renderer.GetSprite().Art();
    // Sprites of the same art and pixel size share one texture. A new key starts out empty, which
    // is what sends it to the rasteriser below.
    SdlPtr<SDL_Texture>& texture = _textures[{&art, place.w, place.h}];
    if (!texture) {
      const platform::Bitmap raster = art.Rasterise({place.w, place.h});
      texture = Own(SDL_CreateTextureFromSurface(_renderer.get(), ViewAsSurface(raster).get()), "make a texture");
    }
    // Screen y points down, so an upright sprite has a y axis like (0, -50) and gets atan2(0, 50)
    // = 0 degrees. An axis of (50, 0) gives 90, clockwise as SDL counts.
    const double degrees = std::atan2(toScreen.yAxis.x, -toScreen.yAxis.y) * kDegreesPerRadian;
    // The downward y makes the determinant negative for an unmirrored sprite: axes (50, 0) and (0,
    // -50) give -2500. A positive one means a mirrored sprite, which keeps its angle because that
    // comes from the y axis alone.
    _copies.push_back(
        {texture.get(), place, degrees, toScreen.Determinant() > 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE});
  }

  // Members are destroyed from the last to the first: textures go before their renderer, and the
  // renderer before the surface it draws on.
  SdlPtr<SDL_Surface> _screen;
  SdlPtr<SDL_Renderer> _renderer;
  std::map<std::tuple<const SvgArt*, int, int>, SdlPtr<SDL_Texture>> _textures;
  std::vector<Copy> _copies;
};

template <class Loop>
double SecondsForFrame(Loop& loop) {
  const auto start = std::chrono::steady_clock::now();
  loop.Frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FrameOf400Puppets(benchmark::State& state) {
  Crowd crowd;
  for ([[maybe_unused]] auto iteration : state) crowd.Frame();
  // The peak belongs to the process, so benchmarks that ran earlier in it count too.
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(FrameOf400Puppets)->Unit(benchmark::kMillisecond)->Iterations(600);

/// The two take turns, so that both meet the same load on the machine. `times_bare_SDL` should stay under 1.5.
void PuppetsAgainstBareSdl(benchmark::State& state) {
  // The crowd must come first, as the bare loop copies its sprites from the scene.
  Crowd crowd;
  BareLoop bare;
  double ours = 0;
  double theirs = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const double seconds = SecondsForFrame(crowd);
    // Only the game's frame is reported as the iteration's time; the bare loop shows up in the
    // ratio alone.
    state.SetIterationTime(seconds);
    ours += seconds;
    theirs += SecondsForFrame(bare);
  }
  state.counters["sprites"] = bare.SpriteCount();
  // A ratio of the summed times, not a mean of ratios: 720 ms against 600 ms over the 60 frames
  // gives 1.2.
  state.counters["times_bare_SDL"] = ours / theirs;
}
BENCHMARK(PuppetsAgainstBareSdl)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);

}  // namespace
}  // namespace vesk
