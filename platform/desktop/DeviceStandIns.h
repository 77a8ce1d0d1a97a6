/// What a desktop does in place of a phone's motor, review prompt and network state.
#pragma once

#include "platform/Haptics.h"
#include "platform/Reachability.h"
#include "platform/ReviewPrompt.h"

namespace vesk::platform {

class MainThread;

class LoggedHaptics : public Haptics {
 public:
  void LightImpact() override;
};

class LoggedReviewPrompt : public ReviewPrompt {
 public:
  explicit LoggedReviewPrompt(MainThread& mainThread) : _mainThread(mainThread) {}

  void RequestFlow(std::function<void(bool)> done) override;
  void LaunchFlow(std::function<void()> ended) override;

 private:
  MainThread& _mainThread;
};

/// Online unless it is told otherwise: no local service needs a network.
class AssumedReachability : public Reachability {
 public:
  bool IsReachable() const override { return _mode == ServiceMode::Ok; }
  void SetMode(ServiceMode mode) override { _mode = mode; }

 private:
  ServiceMode _mode = ServiceMode::Ok;
};

}  // namespace vesk::platform
