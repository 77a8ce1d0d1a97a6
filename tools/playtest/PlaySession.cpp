/*
 * Keeps one game at a time and what has to last between its launches: options, planted values,
 * service modes and the data folder. `Launch` makes the application and `Kill` destroys it, and
 * the other ways to end or restart go through these two. Time passes through `Frames`, while
 * `Send` only queues input, so an event needs a later frame to take effect.
 */
#include "tools/playtest/PlaySession.h"

#include "app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/Renderer.h"
#include "platform/Clock.h"
#include "platform/Storage.h"
#include "platform/desktop/display/HeadlessWindow.h"
#include "tools/playtest/PlayError.h"
#include "tools/support/Checkout.h"
#include "tools/support/TempFolder.h"

namespace vesk {

using Kind = platform::WindowEvent::Kind;

// The fault count is read before the launch, so that faults of the launch itself belong to this
// session.
PlaySession::PlaySession(LaunchOptions options) : _options(std::move(options)), _earlierFaults(FaultCount()) {
  _options.headless = true;
  if (_options.contentFolders.empty()) _options.contentFolders = {CheckoutPath("content")};
  if (_options.dataDir.empty()) {
    // Held by the session rather than by one run, so saves are still there after a relaunch.
    _temporaryData = std::make_unique<TempFolder>();
    _options.dataDir = _temporaryData->Path();
  }
  Launch();
}

// Defined here because `std::unique_ptr` needs the complete `TempFolder` and `Application` to
// delete them.
PlaySession::~PlaySession() = default;

void PlaySession::Launch() {
  _application = std::make_unique<Application>(_options);
  // A first launch with seed 5 is followed by one with 6.
  ++_options.seed;
  // Planted values serve one launch; kept longer, they would overwrite what the new run saves.
  _planted = {};
  Frames();
}

void PlaySession::Quit() {
  if (IsRunning()) _application->GetEngine().Quit();
  Kill();
}

void PlaySession::Kill() {
  // Must be read before the application goes; the next launch carries on from this time.
  if (IsRunning()) _options.startTime = DateTime::Now();
  _application.reset();
  // Comes after the reset, so that planted values win over what the ending run wrote.
  WriteSaved(_options.dataDir, _planted);
}

void PlaySession::WaitForDisk() {
  if (IsRunning()) Platform().storage->WaitForWrites();
}

void PlaySession::Relaunch() {
  Quit();
  Launch();
}

void PlaySession::KillAndLaunch() {
  Kill();
  Launch();
}

void PlaySession::Plant(platform::Store store, const std::string& key, std::string json) {
  // A write still under way could otherwise land on top of the planted value.
  WaitForDisk();
  _planted[store][key] = std::move(json);
  WriteSaved(_options.dataDir, _planted);
}

void PlaySession::SetServiceMode(std::string_view service, platform::ServiceMode mode) {
  _serviceModes.Set(service, mode);
  if (IsRunning()) _serviceModes.Apply();
}

void PlaySession::MoveClock(TimeSpan span) {
  if (IsRunning()) {
    Platform().clock->Advance(span.Ticks());
  } else {
    _options.startTime += span;
  }
}

// `RunFrame` may quit the game, hence the test before each frame. A content error ends the run and
// is passed on, and the session can then launch again.
void PlaySession::Frames(int count) {
  for (int frame = 0; frame < count && IsRunning(); ++frame) {
    try {
      RunFrame();
    } catch (const ContentError&) {
      Kill();
      throw;
    }
  }
}

// Rounds to whole frames: 0.4 s gives 24, and less than half a frame gives none.
void PlaySession::Wait(double seconds) { Frames(RoundToInt(seconds / kFrame)); }

void PlaySession::Background() {
  Send({.kind = Kind::FocusLost});
  Send({.kind = Kind::Pause});
  Running().GetEngine().TakeWindowEvents();
}

void PlaySession::Foreground() {
  Send({.kind = Kind::Resume});
  Send({.kind = Kind::FocusGained});
  // Taken here because a paused game gets no frame that would take the events, and so could not
  // resume.
  Running().GetEngine().TakeWindowEvents();
  Frames();
}

void PlaySession::Send(platform::WindowEvent event) {
  // Relies on the order of `Kind`, in which what a player does comes up to `Text`. Later kinds
  // must pass in the background, or `Resume` could not arrive.
  const bool isPlayersDoing = event.kind <= Kind::Text;
  if (Running().GetEngine().IsPaused() && isPlayersDoing) throw PlayError("the game is in the background");
  // The cast holds because the constructor makes every session headless.
  static_cast<platform::HeadlessWindow&>(*Platform().window).Inject(std::move(event));
}

Sight PlaySession::Look() const {
  // Called for its throw when no game runs.
  Running();
  return {};
}

void PlaySession::Screenshot(const std::string& file) const {
  Running();
  platform::SavePng(Renderer::Get().Capture(), file);
}

int PlaySession::Faults() const { return FaultCount() - _earlierFaults; }

Application& PlaySession::Running() const {
  if (!IsRunning()) throw PlayError("the game is not running");
  return *_application;
}

void PlaySession::RunFrame() {
  if (_application->GetEngine().IsPaused()) {
    Platform().clock->Advance(TimeSpan::FromSeconds(kFrame).Ticks());
  } else {
    // Before every frame, because a launch or a recovery of the save makes the services anew.
    _serviceModes.Apply();
    _application->RunFrame(kFrame);
  }
  if (_application->GetEngine().IsQuitRequested()) Quit();
}

}  // namespace vesk
