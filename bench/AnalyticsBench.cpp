/// The analytics of one battle: what its start, three upgrades and its win send through every sender, and what the
/// frame's end does with it.
#include <benchmark/benchmark.h>

#include "analytics/UserEventSender.h"
#include "bench/BenchRun.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/Events/EventKind.h"
#include "framework/Events/GameEvent.h"
#include "framework/UserProperty/UserPropertyEvent.h"
#include "game/Scripts/Analytics/EventSenderWQ.h"
#include "platform/Analytics.h"

namespace vesk {
namespace {

constexpr int kLoadingFrames = 600;
constexpr int kUpgrades = 3;

void SendABattle(UserEventSender& sender) {
  const GameEvent start{.Name = EventKind::START, .Level = 3, .ID = "001_003"};
  sender.OnEvent(start);
  sender.OnUserPropertyEvent({.Name = UserPropertyEventKind::START, .Total = 40, .CurrentSession = 3, .CurrentDay = 5});
  Platform().analytics->SetUserProperty("start_count", "40");
  EventSenderWQ::Send("start_battle", EventSenderWQ::CurrentProgress(), EventSenderWQ::PlayerProgress());
  for (int upgrade = 0; upgrade < kUpgrades; ++upgrade) {
    sender.OnUserPropertyEvent({.Name = UserPropertyEventKind::USED_CURRENCY_IN_GAME,
                                .Total = upgrade,
                                .SpecificKeyValues = {{"total_amount", 120.5}, {"current_session_amount", 20.5}}});
    Platform().analytics->SetUserProperty("used_currency_in_game", "120.5");
    EventSenderWQ::Send("upgrade_deck", "upgrade_deck_castle_hp",
                        {{"mode", std::string("Classic")}, {"lv", upgrade}, {"type", std::string("castle_hp")}},
                        EventSenderWQ::PlayerProgress());
  }
  sender.OnEvent({.Name = EventKind::COMPLETE, .Level = 3, .ID = "001_003"});
  sender.OnUserPropertyEvent({.Name = UserPropertyEventKind::COMPLETE, .Total = 30});
  Platform().analytics->SetUserProperty("complete_count", "30");
  Platform().analytics->SetUserProperty("level_max", "3");
  EventSenderWQ::Send("win_battle", EventSenderWQ::CurrentProgress(), EventSenderWQ::PlayerProgress());
}

/// Should stay under 0.1 ms, with no `io_calls_while_sending`: the files are written when the frame ends.
void SendTheEventsOfABattle(benchmark::State& state) {
  BenchRun run("LoadingScene");
  // A returning player, who consented long ago.
  Preferences::SetInt("GDPR_OK", 0);
  Preferences::SetInt("CheckOpening", 1);
  run.Frames(kLoadingFrames, Engine::Drawing::Skip);
  UserEventSender& sender = *UserEventSender::Instance();
  const double first = ThreadReadsAndWrites();
  const double costOfCounting = ThreadReadsAndWrites() - first;
  double whileSending = 0;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    const double before = ThreadReadsAndWrites();
    state.ResumeTiming();
    SendABattle(sender);
    state.PauseTiming();
    whileSending += ThreadReadsAndWrites() - before - costOfCounting;
    run.Frames(1, Engine::Drawing::Skip);
    Platform().WaitForGathered();
    state.ResumeTiming();
  }
  state.counters["io_calls_while_sending"] = whileSending;
}
BENCHMARK(SendTheEventsOfABattle)->Unit(benchmark::kMicrosecond);

/// The frame's end that hands what one battle sent to the workers, which write it to four files meanwhile.
void CommitTheEventsOfABattle(benchmark::State& state) {
  BenchRun run("LoadingScene");
  Preferences::SetInt("GDPR_OK", 0);
  Preferences::SetInt("CheckOpening", 1);
  run.Frames(kLoadingFrames, Engine::Drawing::Skip);
  UserEventSender& sender = *UserEventSender::Instance();
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    Platform().WaitForGathered();
    SendABattle(sender);
    state.ResumeTiming();
    Platform().CommitGathered();
  }
}
BENCHMARK(CommitTheEventsOfABattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vesk
