/// Whole frames of the race ranking with the whole field, scrolled from end to end and back, under the software
/// renderer. A 60 Hz frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollList.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Screens/Battle/ModeFlows.h"

namespace vesk {
namespace {

constexpr float kUnitsPerFrame = 40;

void ScrollTheWholeField(benchmark::State& state) {
  BenchRun run("RaceRanking");
  run.Frames(2, Engine::Drawing::Skip);
  PlayModeManager::ActivateEvent();
  GetModel<ModelRaceProgress>().Data.SetLatestEvent(DTTM::Now(), DTTM::Now().AddHours(48));
  PlayModeManager::Instance()->JoinRace();
  ModeFlows::OpenRaceRanking({});
  run.Frames(10, Engine::Drawing::Draw);
  ScrollList& list = *World::Get().FindFirst<ScrollList>();
  float direction = 1;
  for ([[maybe_unused]] auto iteration : state) {
    const float next = list.Offset() + direction * kUnitsPerFrame;
    if (next <= 0 || next >= list.MaxOffset()) direction = -direction;
    list.SetOffset(next);
    run.Frames(1, Engine::Drawing::Draw);
  }
  state.counters["travel"] = list.MaxOffset();
  state.counters["rows"] = static_cast<double>(PlayModeManager::Instance()->RaceMemberProgresses().size());
}
BENCHMARK(ScrollTheWholeField)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace vesk
