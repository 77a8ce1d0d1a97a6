/// Cloud saving, bound to the player's game account. Values live in a local cache, which is pushed to the cloud and
/// merged with it on request; per key the newest write wins. Every answer comes on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ServiceMode.h"

namespace vesk::platform {

/// An integer, a flag, a date-time (as ticks) or a text.
using CloudValue = std::variant<std::int32_t, bool, std::int64_t, std::string>;

class Cloud {
 public:
  struct Options {
    bool cloudSave = true;
    bool autoSignIn = false;
    bool autoCloudLoad = false;
  };

  /// Each may be left empty.
  struct Listener {
    std::function<void()> initialized;
    std::function<void(bool signedIn)> signedInChanged;
    std::function<void()> signInFailed;
    std::function<void(bool success)> loadComplete;
    std::function<void(const std::vector<std::string>& keys)> newValues;
    std::function<void(bool success)> saveComplete;
  };

  virtual ~Cloud() = default;

  virtual void SetListener(Listener listener) = 0;
  virtual void Initialize(Options options) = 0;
  virtual void SignIn(bool autoCloudLoad, std::function<void(bool success)> done) = 0;
  virtual void Load() = 0;
  virtual void Push() = 0;

  virtual std::optional<CloudValue> Find(const std::string& key) const = 0;
  virtual void Set(const std::string& key, CloudValue value) = 0;

  virtual void SetMode(ServiceMode mode) = 0;
  /// Returns once every push asked for so far has been made and answered, for runs whose frames take no real time.
  virtual void WaitForPushes() = 0;
};

}  // namespace vesk::platform
