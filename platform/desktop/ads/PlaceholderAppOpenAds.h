/// App-open ads without a network: each is the placeholder screen, and earns nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/AppOpenAds.h"

namespace vesk::platform {

class MainThread;

class PlaceholderAppOpenAds : public AppOpenAds {
 public:
  explicit PlaceholderAppOpenAds(MainThread& mainThread) : _mainThread(mainThread) {}

  void Start(std::function<void()> started) override { _started = std::move(started); }
  void Load(const std::string& unitId, Loaded loaded) override;
  void SetListener(int ad, Listener listener) override;
  bool CanShow(int ad) const override;
  void Show(int ad) override;
  void Destroy(int ad) override { _ads.erase(ad); }

  void SetScreen(AdScreen* screen) override { _screen = screen; }
  void Advance(float seconds) override;
  /// Once it no longer hangs, what waited is answered.
  void SetMode(ServiceMode mode) override { _mode = mode; }

 private:
  struct Ad {
    Listener listener;
    bool isShown = false;
  };

  void Tell(int ad, AppOpenAdEvent event);

  MainThread& _mainThread;
  AdScreen* _screen = nullptr;
  ServiceMode _mode = ServiceMode::Ok;
  std::function<void()> _started;
  std::vector<Loaded> _loads;
  std::vector<int> _shows;
  std::map<int, Ad> _ads;
  int _lastAd = 0;
};

}  // namespace vesk::platform
