#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "platform/Window.h"

namespace vesk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kFramePeriod = Clock::duration(std::chrono::seconds(1)) / 60;

void SleepWhilePaused(Engine& engine) {
  while (engine.IsPaused() && !engine.IsQuitRequested()) {
    Platform().window->WaitForEvent();
    engine.TakeWindowEvents();
  }
}

}  // namespace

void RunUntilQuit(Engine& engine) {
  Clock::time_point lastStart = Clock::now() - kFramePeriod;
  Clock::time_point due = Clock::now();
  while (!engine.IsQuitRequested()) {
    const Clock::time_point start = Clock::now();
    engine.RunFrame(std::chrono::duration<float>(start - lastStart).count(), Engine::Drawing::Draw);
    lastStart = start;
    if (engine.IsPaused()) {
      SleepWhilePaused(engine);
      lastStart = Clock::now();
    }
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + kFramePeriod, Clock::now());
    std::this_thread::sleep_until(due);
  }
  engine.Quit();
}

}  // namespace vesk
