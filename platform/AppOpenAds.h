/// The ads shown when the player comes back to the game: a service of their own, apart from the mediation. It holds
/// ads by number; 0 is no ad. Every answer comes on the main thread, on a later frame than its request.
#pragma once

#include <functional>
#include <string>

#include "platform/ServiceMode.h"

namespace vesk::platform {

class AdScreen;

struct AppOpenAdEvent {
  enum class Kind { Opened, Closed, FailedToPresent, Impression, Paid };

  Kind kind;
  /// Why it failed to present.
  std::string error;
  /// Of a paid impression.
  std::string currencyCode;
  double value = 0;
};

class AppOpenAds {
 public:
  /// With an ad, or with 0 and the reason; 0 and no reason where the service gave nothing.
  using Loaded = std::function<void(int ad, const std::string& error)>;
  using Listener = std::function<void(const AppOpenAdEvent&)>;

  virtual ~AppOpenAds() = default;

  virtual void Start(std::function<void()> started) = 0;
  virtual void Load(const std::string& unitId, Loaded loaded) = 0;
  /// Replaces the ad's listener.
  virtual void SetListener(int ad, Listener listener) = 0;
  /// Whether the service would still show it.
  virtual bool CanShow(int ad) const = 0;
  virtual void Show(int ad) = 0;
  /// Its listener hears no more.
  virtual void Destroy(int ad) = 0;

  /// Null takes the screen away.
  virtual void SetScreen(AdScreen* screen) = 0;
  /// Once a frame, with its real length.
  virtual void Advance(float seconds) = 0;
  virtual void SetMode(ServiceMode mode) = 0;
};

}  // namespace vesk::platform
