#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "bench/BenchRun.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/CloudSaveManager.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

namespace vesk {
namespace {

/// What a save may cost the frame that makes it, in milliseconds.
constexpr double kBudgetMs = 2;

/// A late game in which every save has something new for the disk and the cloud.
void ChangeALateGame(int round) {
  for (int id = 0; id < 60; ++id) ++GetModel<ModelOwnedCards>().Data.OwnedCards[id].Lv;
  for (int battle = 0; battle < 180; ++battle) {
    GetModel<ModelUserProperty>().Data.AddStartCount("battle_" + std::to_string(battle));
  }
  for (int medal = 0; medal < 12; ++medal) GetModel<ModelMedal>().AddMedal("event_" + std::to_string(medal), round);
  for (int id = 0; id < 90; ++id) GetModel<ModelOwnedHero>().Data.AddProgress(EquipmentSlot::Ring, id, 1);
  GetModel<ModelPlayerDeck>().Data.LvOfCastleHPUp();
  GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::Cash, 1e9);
}

/// The time that the calling thread has spent running, in milliseconds. Unlike the wall clock, it leaves out what
/// other programs on a busy machine take; a wait for the disk then shows in the count of reads and writes.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A save of all models as the game makes one, with its push to the cloud, on the frame that makes it.
/// `of_budget` is the time that the frame's thread spent on it over 2 ms, and `main_io_calls` the reads and writes
/// that the frame made itself.
void SignedInSaveCostsTheFrame(benchmark::State& state) {
  BenchRun run("SignedInSaves");
  Preferences::SetInt("CloudSaveKey", 1);
  run.Frames(90, Engine::Drawing::Skip);
  if (!CloudSaveManager::Instance()->IsLogin()) state.SkipWithError("the cloud did not sign in");

  // Reading the count is itself a read or two.
  const double first = ThreadReadsAndWrites();
  const double costOfCounting = ThreadReadsAndWrites() - first;
  double frameMs = 0;
  double ioCalls = 0;
  int round = 0;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    ChangeALateGame(++round);
    state.ResumeTiming();
    const double callsBefore = ThreadReadsAndWrites();
    const double start = ThreadMs();
    Models::Instance()->SaveAtEndOfFrame();
    run.Frames(1, Engine::Drawing::Skip);
    frameMs += ThreadMs() - start;
    ioCalls += ThreadReadsAndWrites() - callsBefore - costOfCounting;
  }
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["of_budget"] = frameMs / rounds / kBudgetMs;
  state.counters["main_io_calls"] = ioCalls / rounds;
}
BENCHMARK(SignedInSaveCostsTheFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vesk
