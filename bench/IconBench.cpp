/// Whole frames with 200 icons in flight under the software renderer. A 60 Hz frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "engine/scene/World.h"
#include "framework/Effects/IconEffect.h"

namespace vesk {
namespace {

constexpr int kIcons = 200;

void FrameOf200FlyingIcons(benchmark::State& state) {
  BenchRun run("IconShower");
  IconEffect& effect = *World::Get().FindFirst<IconEffect>();
  bool hasLanded = true;
  for ([[maybe_unused]] auto iteration : state) {
    if (std::exchange(hasLanded, false)) effect.RunEffect(kIcons, {}, [&hasLanded] { hasLanded = true; });
    run.Frames(1, Engine::Drawing::Draw);
  }
}
BENCHMARK(FrameOf200FlyingIcons)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace vesk
