/// The suite of remote configuration, push messaging and the installation identifier.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/ServiceMode.h"

namespace vesk::platform {

using RemoteValue = std::variant<bool, double, std::string>;

class RemoteServices {
 public:
  virtual ~RemoteServices() = default;

  /// `done` is called on a worker thread.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  /// `done` is called on a worker thread, with nothing when the request failed.
  virtual void RequestInstallationId(std::function<void(std::optional<std::string> id)> done) = 0;

  virtual void SetDefaults(std::map<std::string, RemoteValue> defaults) = 0;
  /// Always asks the server. `done` is called on the main thread.
  virtual void Fetch(std::function<void(bool success)> done) = 0;
  /// Puts the last fetched values in force. `done` is called on the main thread.
  virtual void Activate(std::function<void()> done) = 0;

  /// The activated value when it can be read as the type, else the default, else false, 0 or the empty text.
  virtual bool GetBool(const std::string& key) const = 0;
  virtual double GetDouble(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;

  virtual void SubscribeToMessages(std::function<void(const std::string& token)> tokenReceived,
                                   std::function<void(const std::string& message)> messageReceived) = 0;

  virtual void SetMode(ServiceMode mode) = 0;
  /// Blocks until no worker runs. Called between frames, it fixes the frame on which each answer arrives.
  virtual void WaitForWorkers() = 0;
};

}  // namespace vesk::platform
