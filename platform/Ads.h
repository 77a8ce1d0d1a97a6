/// The ad mediation: it loads and shows ads by their unit ids, and tells its listeners what becomes of them.
#pragma once

#include <functional>
#include <string>

#include "platform/ServiceMode.h"

namespace vesk::platform {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };

struct AdInfo {
  std::string unitId;
  std::string networkName;
  std::string placement;
  std::string formatName;
  /// Of one impression, in US dollars.
  double revenue = 0;
};

struct AdEvent {
  enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, RewardReceived, Hidden, RevenuePaid };

  Kind kind;
  AdFormat format;
  AdInfo info;
};

/// Where a mediation that has no screen of its own puts its full-screen ads.
class AdScreen {
 public:
  virtual ~AdScreen() = default;

  /// Covers and holds the game until the player leaves.
  virtual void Present(AdFormat format, std::function<void(bool watchedToEnd)> left) = 0;
  /// Whether an ad covers the game now. The screen holds one at a time.
  virtual bool IsPresenting() const = 0;
};

struct BannerStyle {
  enum class Place { TopCentre, BottomCentre };

  Place place;
  unsigned backgroundRgba;
};

/// Every answer comes on the main thread, on a later frame than its request.
class Ads {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  virtual ~Ads() = default;

  /// Listeners hear each event in the order added. The result is for `RemoveListener`.
  virtual int AddListener(Listener listener) = 0;
  virtual void RemoveListener(int id) = 0;

  virtual void Start(const std::string& sdkKey, std::function<void()> initialized) = 0;

  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  /// The banner loads by itself, and stays hidden until it is asked for.
  virtual void CreateBanner(const std::string& unitId, BannerStyle style) = 0;
  virtual void SetBannerShown(const std::string& unitId, bool shown) = 0;

  /// `closed` gets an empty text where all went well.
  virtual void OpenInspector(std::function<void(const std::string& error)> closed) = 0;

  /// Null takes the screen away.
  virtual void SetScreen(AdScreen* screen) = 0;
  /// Once a frame, with its real length.
  virtual void Advance(float seconds) = 0;
  virtual void SetMode(ServiceMode mode) = 0;
};

}  // namespace vesk::platform
