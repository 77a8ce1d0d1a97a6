/// A dungeon battle in the real game: a step without drawing, with both sides at their thickest.
#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "bench/Crowd.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "framework/CloudSave/Preferences.h"
#include "game/Scripts/Battle/Dungeon/DungeonManager.h"
#include "game/Scripts/Battle/Runner/EnemyWaves.h"
#include "game/Scripts/Battle/Skills/SkillPlayer.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/Events/GameChannels.h"

namespace vesk {
namespace {

using namespace crowd;

/// A level of the test tables with `units` soldiers a side, in which nobody falls and the castle stands.
class DungeonMelee {
 public:
  explicit DungeonMelee(int units) {
    Preferences::SetInt("GDPR_OK", 0);
    Preferences::SetInt("CheckOpening", 1);
    _run.Frames(kLoadingFrames, Engine::Drawing::Skip);

    DungeonLevelData& level = Assets::Get().Load<DungeonLevelData>("dungeon-arena/grouped");
    level.RandomSpawnCountList.clear();
    level.HP = kEndlessHP;
    DungeonManager& runner = *DungeonManager::Instance();
    runner.SetUP(1, level, SoldierOrderType::TypedGrouping, BattleModeConfig(ModeBattle::Dungeon), {}, {}, {}, 0,
                 _skills);

    _kinds = level.MySoldiers();
    for (SoldierData& kind : _kinds) kind.HP = kEndlessHP;
    for (int i = 0; i < units; ++i) {
      const SoldierData& kind = _kinds[i % _kinds.size()];
      runner.SpawnPlayerSoldier(kind).GetNode().SetWorldPosition(-RandomPlace());
      SpawnEnemy(kind, RandomPlace(), "enemy", _onDied);
    }
    _run.Frames(kMarchFrames, Engine::Drawing::Skip);
  }

  void Frame() { _run.Frames(1, Engine::Drawing::Skip); }

 private:
  BenchRun _run{"LoadingScene"};
  SkillPlayer _skills;
  GameEventSoldier _onDied;
  std::vector<SoldierData> _kinds;
};

/// All of a frame but the drawing. At 200 a side it should stay under 1 ms.
void DungeonStep(benchmark::State& state) {
  DungeonMelee melee(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) melee.Frame();
}
BENCHMARK(DungeonStep)->ArgName("side")->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
}  // namespace vesk
