/// Ties the install to the attribution service: connects it at the start and at every return to the foreground, each
/// time once the ad service is up and the player has consented, and relays the game's custom events to it. It lives
/// for the whole run.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class AttributionConnect : public Component {
 public:
  /// The service's key, supplied with the build: 32 capital letters and digits, or empty in a build without one.
  static const std::string& ApiKey();

  /// Connects, and subscribes the service to the paid impressions.
  static void Connect();
  static void SendCustomEvent(const std::string& name);
  static void SendCustomEvent(const std::string& name, int value);

 private:
  void Started() override;
  void Paused(bool paused) override;
  void OnStartConnect();
  void OnResumeConnect() { Connect(); }

  /// Nothing in the game clears it; while it is false, nothing connects.
  bool _isFirstConnect = true;
  bool _hasStartConnected = false;
};

}  // namespace vesk
