/// A test inside a headless run with the real content and no scene. A fault that it does not expect fails it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/World.h"
#include "tools/support/TempFolder.h"

namespace vesk {

class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0F / 60;

  EngineTest();
  ~EngineTest() override;

  /// Quits, and launches with the same data folder. Types that the test added are forgotten.
  void Relaunch(std::string_view firstScene = "");
  /// The same with no hook run and nothing more written.
  void KillAndLaunch(std::string_view firstScene = "");

  void Frames(int count = 1, float seconds = kFrame);
  void Wait(double seconds);

  /// Adds a content file, or hides a real one: "templates/door.xml".
  void WriteContent(std::string_view name, std::string_view text);
  /// Replaces the scene by one made of these `<node>` elements.
  void LoadScene(std::string_view nodes);

  Application& GetApplication() { return *_application; }
  Node& Root() { return World::Get().Root(); }
  /// Throws where the path leads nowhere.
  Node& At(std::string_view path);
  template <class T>
  T& At(std::string_view path) {
    return At(path).Get<T>();
  }

  /// The number of faults since the last call, which are thereby expected.
  int TakeFaults();
  /// Everything logged since the test began, a line a message.
  const std::string& LogText() const { return _log; }

  LaunchOptions options;

 private:
  TempFolder _folder;
  std::string _log;
  int _knownFaults;
  std::unique_ptr<Application> _application;
};

}  // namespace vesk
