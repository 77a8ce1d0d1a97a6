/// Battles in the real game: a step without drawing as the armies grow, a whole frame, and a spawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchRun.h"
#include "bench/Crowd.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "framework/CloudSave/Preferences.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Skills/SkillPlayer.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

namespace vesk {
namespace {

using namespace crowd;

/// Two equal armies of all three kinds, in which nobody falls, so that the fight stays at its thickest.
class Melee {
 public:
  explicit Melee(int units) {
    // A returning player, whom no opening holds up.
    Preferences::SetInt("GDPR_OK", 0);
    Preferences::SetInt("CheckOpening", 1);
    _run.Frames(kLoadingFrames, Engine::Drawing::Skip);
    BattleManager& runner = *BattleManager::Instance();
    runner.SetIsTutorialBattle(false);
    const BattleInfo& battle = Assets::Get().Load<BattleInfo>("arena/battle");
    runner.SetUP(battle, *battle.EnemyDeckInfo, _record, 0, true, _skills, BattleModeConfig(ModeBattle::Classic));
    runner.PlayGame();

    _kinds = battle.EnemyDeckInfo->Soldiers();
    for (SoldierData& kind : _kinds) kind.HP = kEndlessHP;
    for (int pair = 0; pair < units / 2; ++pair) SpawnPair(pair);
    _run.Frames(kMarchFrames, Engine::Drawing::Skip);
  }

  void SpawnPair(int number) {
    const SoldierData& kind = _kinds[number % kSoldierKinds];
    BattleManager::Instance()->SpawnPlayerSoldier(kind).GetNode().SetWorldPosition(-RandomPlace());
    SpawnEnemy(kind, RandomPlace(), "enemy", _onDied);
  }

  void Frame(Engine::Drawing drawing) { _run.Frames(1, drawing); }

 private:
  BenchRun _run{"LoadingScene"};
  SkillPlayer _skills;
  PlayerDeckData _record;
  GameEventSoldier _onDied;
  std::vector<SoldierData> _kinds;
};

/// All of a frame but the drawing: the rules, the bullets and the animation. At 400 it should stay under 1 ms.
void BattleStep(benchmark::State& state) {
  Melee melee(state.range(0));
  for ([[maybe_unused]] auto iteration : state) melee.Frame(Engine::Drawing::Skip);
}
BENCHMARK(BattleStep)
    ->ArgName("units")
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1200);

/// The middle of the steps of `steps` frames with `units` units.
double MedianStepSeconds(int units, int steps) {
  Melee melee(units);
  std::vector<double> seconds;
  for (int i = 0; i < steps; ++i) {
    const auto start = std::chrono::steady_clock::now();
    melee.Frame(Engine::Drawing::Skip);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::nth_element(seconds, seconds.begin() + steps / 2);
  return seconds[steps / 2];
}

/// A unit's share of a step at 1600 units against its share at 200: the step should grow linearly with the armies,
/// and `per_unit_1600_vs_200` stay under 1.3. The two are measured in turns, one right after the other, and the
/// middle of nine rounds is taken, so that the rounds in which the machine was busier with other work count for little:
/// on a quiet machine the rounds read 1.08 to 1.20, and a busy spell of a few seconds can lift two or three of them
/// past 1.5, which would move the middle of five.
/// Each size takes as many unit steps, and so about as long: a shared machine may run at one speed for some tens of
/// milliseconds and then at another, 1.6 times slower, and a measure as short as 400 steps of 200 units could fall
/// wholly in either.
void BattleStepGrowth(benchmark::State& state) {
  constexpr int kRounds = 9;
  constexpr int kFew = 200;
  constexpr int kMany = 1600;
  constexpr int kStepsOfMany = 400;
  constexpr int kStepsOfFew = kStepsOfMany * kMany / kFew;
  std::vector<double> few;
  std::vector<double> many;
  std::vector<double> ratios;
  for ([[maybe_unused]] auto iteration : state) {
    for (int round = 0; round < kRounds; ++round) {
      few.push_back(MedianStepSeconds(kFew, kStepsOfFew) / kFew);
      many.push_back(MedianStepSeconds(kMany, kStepsOfMany) / kMany);
      ratios.push_back(many.back() / few.back());
    }
  }
  const auto median = [](std::vector<double>& values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
  };
  state.counters["per_unit_1600_vs_200"] = median(ratios);
  state.counters["us_per_unit_at_200"] = median(few) * 1e6;
  state.counters["us_per_unit_at_1600"] = median(many) * 1e6;
}
BENCHMARK(BattleStepGrowth)->Unit(benchmark::kSecond)->Iterations(1);

/// Under the software renderer. 60 Hz allows 16.7 ms, and the game should stay under 150 MB.
void BattleFrame(benchmark::State& state) {
  Melee melee(state.range(0));
  for ([[maybe_unused]] auto iteration : state) melee.Frame(Engine::Drawing::Draw);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BattleFrame)->ArgName("units")->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(600);

void SpawnOnBothSides(benchmark::State& state) {
  Melee melee(0);
  int number = 0;
  for ([[maybe_unused]] auto iteration : state) melee.SpawnPair(number++);
}
BENCHMARK(SpawnOnBothSides)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
}  // namespace vesk
