/// Everything outside the program that one run of the game talks to. The app fills it in; the engine hands it out.
#pragma once

#include <memory>

namespace vesk::platform {

// Declared only, so that a new service does not rebuild every user of the others.
class Ads;
class Analytics;
class Audio;
class Clock;
class Cloud;
class Device;
class Fonts;
class Haptics;
class MainThread;
class Reachability;
class RemoteServices;
class ReviewPrompt;
class Storage;
class Window;

struct Services {
  Services();
  ~Services();

  /// First, so that it outlives the services that post to it.
  std::unique_ptr<MainThread> mainThread;

  std::unique_ptr<Clock> clock;
  std::unique_ptr<Device> device;

  /// Before the cloud and the remote services, which keep values in it.
  std::unique_ptr<Storage> storage;
  std::unique_ptr<Cloud> cloud;
  std::unique_ptr<RemoteServices> remote;
  std::unique_ptr<Ads> ads;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Reachability> reachability;
  std::unique_ptr<ReviewPrompt> reviewPrompt;
  std::unique_ptr<Haptics> haptics;
  /// Silent until the app puts a device here.
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Fonts> fonts;
  std::unique_ptr<Window> window;
};

}  // namespace vesk::platform
