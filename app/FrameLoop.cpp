#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/Application.h"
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

void RunUntilQuit(Application& application) {
  Clock::time_point lastStart = Clock::now() - kFramePeriod;
  Clock::time_point due = Clock::now();
  // The engine is asked for each time, as a frame that recovers the save replaces it.
  while (!application.GetEngine().IsQuitRequested()) {
    const Clock::time_point start = Clock::now();
    application.RunFrame(std::chrono::duration<float>(start - lastStart).count(), Engine::Drawing::Draw);
    lastStart = start;
    if (application.GetEngine().IsPaused()) {
      SleepWhilePaused(application.GetEngine());
      lastStart = Clock::now();
    }
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + kFramePeriod, Clock::now());
    std::this_thread::sleep_until(due);
  }
  application.GetEngine().Quit();
}

}  // namespace vesk
