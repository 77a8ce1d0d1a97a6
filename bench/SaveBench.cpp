#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "platform/Storage.h"

namespace vesk {
namespace {

constexpr int kCards = 60;
constexpr int kSkills = 8;
constexpr int kMedals = 12;
constexpr int kEquipment = 90;
constexpr int kBattlesReached = 180;

/// Fills the records that grow with play, and changes each of them when it is called again.
void PlayLateGame() {
  for (int id = 0; id < kCards; ++id) ++GetModel<ModelOwnedCards>().Data.OwnedCards[id].Lv;
  for (int id = 0; id < kSkills; ++id) ++GetModel<ModelOwnedSkills>().Data.Owneds[id].Lv;
  for (int battle = 0; battle < kBattlesReached; ++battle) {
    GetModel<ModelUserProperty>().Data.AddStartCount("battle_" + std::to_string(battle));
  }
  for (int medal = 0; medal < kMedals; ++medal)
    GetModel<ModelMedal>().AddMedal("event_" + std::to_string(medal), medal);
  for (int id = 0; id < kEquipment; ++id) GetModel<ModelOwnedHero>().Data.AddProgress(EquipmentSlot::Ring, id, 1);
  GetModel<ModelPlayerDeck>().Data.LvOfCastleHPUp();
  GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::Cash, 1e9);
}

/// Should stay under 5 ms. Signed in, every value is written twice: to the save file and to the cloud cache.
void SaveAllModelsOfALateGame(benchmark::State& state) {
  BenchRun run("Saves");
  Preferences::SetInt("CloudSaveKey", static_cast<int>(state.range(0)));
  run.Frames(1, Engine::Drawing::Skip);
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    PlayLateGame();
    state.ResumeTiming();
    for (ISavableModel* model : Models::Instance()->GetALLModel()) model->Save();
    Platform().storage->Commit();
  }
}
BENCHMARK(SaveAllModelsOfALateGame)->ArgName("signed_in")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// `io_calls` is the total over all frames, and should be 0.
void FrameThatSavedNothing(benchmark::State& state) {
  BenchRun run("Saves");
  run.Frames(1, Engine::Drawing::Skip);
  // The launch's first commit renews the spare.
  Platform().storage->WaitForWrites();
  const double first = ReadsAndWrites();
  const double before = ReadsAndWrites();
  for ([[maybe_unused]] auto iteration : state) run.Frames(1, Engine::Drawing::Skip);
  const double costOfCounting = before - first;
  state.counters["io_calls"] = ReadsAndWrites() - before - costOfCounting;
}
BENCHMARK(FrameThatSavedNothing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vesk
