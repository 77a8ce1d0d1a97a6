#include "engine/Engine.h"

#include <stdexcept>
#include <utility>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Culture.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Guard.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "platform/Ads.h"
#include "platform/AppOpenAds.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/MainThread.h"
#include "platform/Purchases.h"
#include "platform/Storage.h"

namespace vesk {
namespace {

Engine* current = nullptr;

}  // namespace

platform::Services& Platform() { return Engine::Get()._services; }

Engine::Engine(platform::Services& services, std::vector<std::string> contentFolders, std::uint64_t seed)
    : _services(services) {
  if (current) throw std::logic_error("an engine is running already");
  EndRun();
  current = this;

  ContentFiles::Get().SetFolders(std::move(contentFolders));
  SeedRandom(seed);
  DateTime::UseClock(*services.clock);
  SetDecimalMark(services.device->DecimalMark());
  SetDatePattern(services.device->DatePattern());
  AddEngineTypes(TypeRegistry::Get());
}

Engine::~Engine() {
  World::Get().Drop();
  EndRun();
  current = nullptr;
}

Engine& Engine::Get() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::RunFrame(float elapsed, Drawing drawing) {
  World& world = World::Get();
  RoutineScheduler& routines = PerRun<RoutineScheduler>();

  _services.clock->Advance(TimeSpan::FromSeconds(elapsed).Ticks());
  Time::BeginFrame(elapsed);
  Guard(nullptr, [&] { _services.ads->Advance(elapsed); });
  Guard(nullptr, [&] { _services.appOpenAds->Advance(elapsed); });
  Guard(nullptr, [&] { _services.purchases->Advance(elapsed); });
  RunPosted();
  TakeWindowEvents();

  while (Time::TakeFixedStep()) world.RunFixedSteps();
  world.RunSteps();
  routines.ResumeInFrame();
  Tween::StepAll();
  Animator::StepAll();

  world.RunLateSteps();
  if (drawing == Drawing::Draw) Renderer::Get().Present();

  routines.ResumeAtEndOfFrame();
  world.DeleteDoomed();
  SceneLoader::Get().Advance();
  _services.storage->Commit();
  _services.CommitGathered();
}

void Engine::RunPosted() {
  for (const auto& callback : _services.mainThread->TakePosted()) Guard(nullptr, callback);
}

void Engine::TakeWindowEvents() {
  using Kind = platform::WindowEvent::Kind;
  while (const auto event = _services.window->PollEvent()) {
    // What became active after the last steps can be seen and tapped already; it must hear the finger as started.
    World::Get().StartNewcomers();
    Input::Handle(*event);
    switch (event->kind) {
      case Kind::Pause: SetPaused(true); break;
      case Kind::Resume: SetPaused(false); break;
      case Kind::FocusLost: SetFocused(false); break;
      case Kind::FocusGained: SetFocused(true); break;
      case Kind::Quit: RequestQuit(); break;
      default: break;
    }
  }
}

void Engine::SetPaused(bool paused) {
  _services.audio->SetSuspended(paused);
  if (std::exchange(_paused, paused) != paused) World::Get().Pause(paused);
  // No frame may follow for a long time, or ever.
  _services.storage->Commit();
  _services.CommitGathered();
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) != focused) World::Get().Focus(focused);
  _services.storage->Commit();
}

void Engine::Quit() {
  World::Get().Quit();
  _services.storage->Close();
  _services.CommitGathered();
}

}  // namespace vesk
