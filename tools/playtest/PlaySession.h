/// The real game without a display, over any number of launches. It is driven only as a device could drive it.
#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "platform/Window.h"
#include "tools/playtest/SaveOnDisk.h"
#include "tools/playtest/ServiceModes.h"
#include "tools/playtest/Sight.h"

namespace vesk {

class Application;
class TempFolder;

class PlaySession {
 public:
  static constexpr float kFrame = 1.0F / 60;

  /// Launches the game. Where the options name none, it gets a new temporary data folder and the checkout's content.
  explicit PlaySession(LaunchOptions options = {});
  /// Ends a game that still runs as `Kill` does.
  ~PlaySession();

  /// What the next launch is given. Its start time and its seed move on from launch to launch.
  LaunchOptions& Options() { return _options; }

  bool IsRunning() const { return _application != nullptr; }
  void Launch();
  void Quit();
  /// Runs no hook and writes nothing more.
  void Kill();
  void Relaunch();
  void KillAndLaunch();

  /// Writes a value to disk, now and again when this run ends, so that the next launch finds it whatever this one
  /// saves.
  void Plant(platform::Store store, const std::string& key, std::string json);
  /// Lets the game's writes reach the disk, as they would while a player looked.
  void WaitForDisk();
  void SetServiceMode(std::string_view service, platform::ServiceMode mode);
  void MoveClock(TimeSpan span);

  /// In the background only the clock moves. A game that asks to quit is quit, and stays so until it is launched.
  void Frames(int count = 1);
  void Wait(double seconds);

  void Background();
  void Foreground();

  /// Queues an event for the next frame.
  void Send(platform::WindowEvent event);

  Sight Look() const;
  void Screenshot(const std::string& file) const;

  /// The faults since the session began: errors that escaped a hook, and missing texts, sprites and sounds.
  int Faults() const;

 private:
  Application& Running() const;
  void RunFrame();

  LaunchOptions _options;
  int _earlierFaults;
  platform::SaveContents _planted;
  ServiceModes _serviceModes;
  std::unique_ptr<TempFolder> _temporaryData;
  std::unique_ptr<Application> _application;
};

}  // namespace vesk
