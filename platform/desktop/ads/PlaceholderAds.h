/// A mediation without a network. Every full-screen ad is the placeholder on its `AdScreen`, and earns no money.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/Ads.h"

namespace vesk::platform {

class MainThread;

class PlaceholderAds : public Ads {
 public:
  explicit PlaceholderAds(MainThread& mainThread) : _mainThread(mainThread) {}

  int AddListener(Listener listener) override;
  void RemoveListener(int id) override { _listeners.erase(id); }

  void Start(const std::string& sdkKey, std::function<void()> initialized) override;

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(const std::string& unitId) const override { return _loadedUnits.contains(unitId); }
  void Show(AdFormat format, const std::string& unitId) override;

  void CreateBanner(const std::string& unitId, BannerStyle) override { Load(AdFormat::Banner, unitId); }
  void SetBannerShown(const std::string& unitId, bool shown) override;

  void OpenInspector(std::function<void(const std::string& error)> closed) override;

  void SetScreen(AdScreen* screen) override { _screen = screen; }
  void Advance(float seconds) override;
  /// Once it no longer hangs, the loads that were left waiting go ahead and the shows fail.
  void SetMode(ServiceMode mode) override { _mode = mode; }

 private:
  struct Request {
    AdFormat format;
    std::string unitId;
    float secondsWaited = 0;
    /// A show that comes late would cover whatever the player has gone on to.
    bool isStale = false;
  };

  void AnswerLoads(float seconds);
  void AnswerShows();
  void Display(const Request& show);
  void Dismiss(const Request& show, bool watchedToEnd);
  void Post(AdEvent::Kind kind, const Request& request);

  MainThread& _mainThread;
  std::map<int, Listener> _listeners;
  int _lastListenerId = 0;
  AdScreen* _screen = nullptr;
  ServiceMode _mode = ServiceMode::Ok;

  std::function<void()> _initialized;
  std::vector<Request> _loads;
  std::vector<Request> _shows;
  std::set<std::string> _loadedUnits;
  /// How long each unit's next load takes to fail. It grows, because callers ask again at once.
  std::map<std::string, float> _secondsToFail;
};

}  // namespace vesk::platform
