/*
 * Drives a session with random input, one weighted choice a step, until the steps are done or
 * something fails. Some habits ask FindTarget for a place on the current screen and act there
 * through the player, others act on the session itself. All choices are drawn from one generator
 * seeded by the session's options, so the same seed gives the same rolls. Failures travel as
 * PlayError up to Run, which adds the step.
 */
#include "tools/playtest/bots/Monkey.h"

#include <fmt/core.h>

#include "tools/playtest/PlayError.h"

namespace vesk {
namespace {

constexpr double kLongestStandstillSeconds = 30;
constexpr double kGlanceSeconds = 0.25;
constexpr float kLongestHoldSeconds = 1.5F;
constexpr float kLongestWaitSeconds = 3;
constexpr float kLongestJumpHours = 72;
/// A swipe's length as a share of the screen's height, far enough to scroll a list by a page.
constexpr float kLongestSwipe = 0.6F;

}  // namespace

Monkey::Monkey(PlaySession& session) : _session(session), _player(session), _whim(session.Options().seed) {}

void Monkey::Run(int steps) {
  // Faults logged before this run are not held against it.
  const int earlierFaults = _session.Faults();
  for (int step = 1; step <= steps; ++step) {
    try {
      TakeStep();
      if (_session.Faults() > earlierFaults) throw PlayError("the game logged a fault");
    } catch (const PlayError& error) {
      throw PlayError(fmt::format("at step {}, {}", step, error.what()));
    }
  }
}

void Monkey::TakeStep() {
  // The weights add up to 1000, so each roll from 0 to 999 lands on a habit. A smaller sum would
  // leave steps that do nothing. A roll of 650 drops to 50 after TapTarget's 600, then to -10
  // after TapTwice's 60, so TapTwice acts.
  struct Habit {
    int perMille;
    void (Monkey::*act)();
  };
  // Launching anew is rare, so that most battles get to their end. Swipes reach what lies below a list's fold.
  static constexpr Habit kHabits[] = {
      {600, &Monkey::TapTarget}, {60, &Monkey::TapTwice}, {80, &Monkey::TapAnywhere}, {30, &Monkey::HoldTarget},
      {40, &Monkey::Swipe},      {170, &Monkey::Wait},    {10, &Monkey::Pause},       {6, &Monkey::JumpClock},
      {2, &Monkey::Relaunch},    {2, &Monkey::Kill},
  };

  if (!_session.IsRunning()) _session.Launch();
  int roll = _whim.Range(0, 1000);
  for (const Habit& habit : kHabits) {
    roll -= habit.perMille;
    if (roll < 0) return (this->*habit.act)();
  }
}

void Monkey::TapTarget() { _player.TapAt(FindTarget()); }

void Monkey::TapTwice() {
  // Both taps fall into one frame, which is faster than any screen can answer.
  const Vec2 place = FindTarget();
  using enum platform::WindowEvent::Kind;
  for (const auto kind : {PointerDown, PointerUp}) _session.Send({.kind = kind, .position = {place.x, place.y}});
  _player.TapAt(place);
}

void Monkey::TapAnywhere() {
  const LaunchOptions& window = _session.Options();
  _player.TapAt({static_cast<float>(_whim.Range(0, window.width)), static_cast<float>(_whim.Range(0, window.height))});
}

void Monkey::HoldTarget() {
  const Vec2 place = FindTarget();
  _player.HoldAt(place, _whim.Range(0.0F, kLongestHoldSeconds));
}

void Monkey::Swipe() {
  const Vec2 start = FindTarget();
  const auto height = static_cast<float>(_session.Options().height);
  // On a screen 960 high, the swipe goes up to 576 either way.
  _player.DragAt(start, {0, _whim.Range(-kLongestSwipe, kLongestSwipe) * height});
}

void Monkey::Wait() { _session.Wait(_whim.Range(0.0F, kLongestWaitSeconds)); }

void Monkey::Pause() {
  _session.Background();
  Wait();
  _session.Foreground();
}

void Monkey::JumpClock() {
  // Jumps range from 36 hours back to 72 hours ahead.
  _session.MoveClock(TimeSpan::FromHours(_whim.Range(-kLongestJumpHours / 2, kLongestJumpHours)));
}

void Monkey::Relaunch() { _session.Relaunch(); }
void Monkey::Kill() { _session.KillAndLaunch(); }

Vec2 Monkey::FindTarget() {
  // Looks afresh after each wait, as nodes may have come or gone in the meantime.
  for (double waited = 0; waited <= kLongestStandstillSeconds; waited += kGlanceSeconds) {
    const Sight sight = _session.Look();
    const std::vector<Node*> targets = sight.TappableNodes();
    if (!targets.empty()) return sight.CentreOf(*targets[_whim.Range(0, static_cast<int>(targets.size()))]);
    _session.Wait(kGlanceSeconds);
  }
  throw PlayError(fmt::format("nothing could be tapped for {} s", kLongestStandstillSeconds));
}

}  // namespace vesk
