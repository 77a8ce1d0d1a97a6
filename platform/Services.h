/// Everything outside the program that one run of the game talks to. The app fills it in; the engine hands it out.
#pragma once

#include <array>
#include <memory>

namespace vesk::platform {

// Declared only, so that a new service does not rebuild every user of the others.
class Ads;
class AppOpenAds;
class Analytics;
class Attribution;
class Audio;
class Clock;
class DataService;
class Cloud;
class Device;
class Fonts;
class Haptics;
class MainThread;
class Notifications;
class Purchases;
class Reachability;
class RemoteServices;
class ReviewPrompt;
class SecondAnalytics;
class Storage;
class ThirdAnalytics;
class Window;

struct Services {
  Services();
  ~Services();

  /// Lets the analytics and attribution services keep what they are told, for the rest of the run.
  void GrantDataConsent();
  /// Ends a frame for the services that gather what they are told: the analytics, attribution and notifications.
  void CommitGathered();
  /// Blocks until what they were handed has been written. Called between frames, it fixes what a test finds on disk.
  void WaitForGathered();

  /// First, so that it outlives the services that post to it.
  std::unique_ptr<MainThread> mainThread;

  std::unique_ptr<Clock> clock;
  std::unique_ptr<Device> device;

  /// Before the cloud and the remote services, which keep values in it.
  std::unique_ptr<Storage> storage;
  std::unique_ptr<Cloud> cloud;
  std::unique_ptr<RemoteServices> remote;
  std::unique_ptr<Ads> ads;
  std::unique_ptr<AppOpenAds> appOpenAds;
  std::unique_ptr<Purchases> purchases;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<SecondAnalytics> secondAnalytics;
  std::unique_ptr<ThirdAnalytics> thirdAnalytics;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Reachability> reachability;
  std::unique_ptr<ReviewPrompt> reviewPrompt;
  std::unique_ptr<Haptics> haptics;
  /// Silent until the app puts a device here.
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Fonts> fonts;
  std::unique_ptr<Window> window;

 private:
  std::array<DataService*, 4> DataServices() const;
};

}  // namespace vesk::platform
