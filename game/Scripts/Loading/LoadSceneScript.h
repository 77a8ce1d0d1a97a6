/// Starts the sign-in and the services, loads the game scene behind a bar that fills on a fixed timetable, and lets the
/// scene in when both are done.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class CloudLoad;
class LocatorSetUpBase;
class ProgressUI;

class LoadSceneScript : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;
  void Step() override;

  Routine LoadScene();

  Ref<LocatorSetUpBase> _setUp;
  bool _isInit = true;
  Ref<ProgressUI> _progressBar;
  std::string _firstGameSceneName = "GameScene";
  /// Held back until the services are set up.
  std::vector<Ref<Node>> StopObjects;
  std::vector<Ref<Component>> StopComponent;
  Ref<CloudLoad> _cloudLoad;

  bool _gameSceneLoaded = false;
  float _amount = 0;
};

}  // namespace vesk
