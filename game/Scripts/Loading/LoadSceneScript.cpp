/*
 * Runs two things side by side: a coroutine that loads the game scene but holds it back, and a
 * step on each frame that fills the bar by the clock. They meet in the loaded flag, and the scene
 * is let in only once the bar is full too. The bar therefore shows elapsed time, not loading
 * progress.
 */
#include "game/Scripts/Loading/LoadSceneScript.h"

#include <algorithm>
#include <array>

#include "engine/assets/Fields.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Time.h"
#include "framework/Architecture/Services/LocatorSetUpBase.h"
#include "game/CloudSave/CloudLoad.h"
#include "game/Scripts/UIs/Widgets/ProgressUI.h"

namespace vesk {
namespace {

/// Seconds before the load, and after it.
constexpr float kSettleTime = 0.1F;

struct Leg {
  float end;
  float perSecond;
};

/// 3.55 s in all.
constexpr std::array<Leg, 3> kTimetable{{{0.1F, 0.1F}, {0.3F, 0.25F}, {1, 0.4F}}};

// The first leg whose end lies above the amount sets the speed: at 0.1 the first leg is over, so
// 0.25 applies. From 1 on the speed is 0 and the amount rests.
float FillSpeedAt(float amount) {
  for (const Leg& leg : kTimetable) {
    if (amount < leg.end) return leg.perSecond;
  }
  return 0;
}

}  // namespace

void LoadSceneScript::Describe(Fields& f) {
  f("setUp", _setUp);
  f("isInit", _isInit);
  f("progressBar", _progressBar);
  f("firstGameSceneName", _firstGameSceneName);
  f("StopObjects", StopObjects);
  f("StopComponent", StopComponent);
  f("cloudLoad", _cloudLoad);
}

void LoadSceneScript::Started() {
  _cloudLoad->Login();
  if (_isInit) _setUp->Initialize();
  for (const auto& node : StopObjects) node->SetActive(true);
  for (const auto& component : StopComponent) component->SetEnabled(true);
  Run(LoadScene());
}

Routine LoadSceneScript::LoadScene() {
  co_await Seconds{kSettleTime};
  SceneLoader::Get().Begin(_firstGameSceneName, SceneLoader::Activation::Held);
  while (SceneLoader::Get().Progress() < SceneLoader::kReady) co_await NextFrame{};
  co_await Seconds{kSettleTime};
  _gameSceneLoaded = true;
}

void LoadSceneScript::Step() {
  // The last frame can overshoot: 0.99 plus 0.05 s at 0.4 makes 1.01.
  _progressBar->SetFillAmount(std::min(_amount, 1.F));
  if (_amount >= 1 && _gameSceneLoaded) SceneLoader::Get().AllowActivation();
  _amount += Time::Delta() * FillSpeedAt(_amount);
}

}  // namespace vesk
