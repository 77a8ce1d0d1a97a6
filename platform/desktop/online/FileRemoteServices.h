/// The remote services with `remote-config.json` in the data folder for a server. They report ready in every mode,
/// as they would offline; the mode decides only the fetch and the identifier.
#pragma once

#include <filesystem>
#include <thread>
#include <vector>

#include "platform/RemoteServices.h"

namespace vesk::platform {

class MainThread;
class Storage;

class FileRemoteServices : public RemoteServices {
 public:
  FileRemoteServices(const std::filesystem::path& dataFolder, Storage& storage, MainThread& mainThread);

  void CheckDependencies(std::function<void(bool)> done) override;
  void RequestInstallationId(std::function<void(std::optional<std::string>)> done) override;
  void SetDefaults(std::map<std::string, RemoteValue> defaults) override { _defaults = std::move(defaults); }
  void Fetch(std::function<void(bool)> done) override;
  void Activate(std::function<void()> done) override;
  bool GetBool(const std::string& key) const override;
  double GetDouble(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;
  /// No server sends to a desktop, so neither handler is ever called.
  void SubscribeToMessages(std::function<void(const std::string&)>, std::function<void(const std::string&)>) override {}
  void SetMode(ServiceMode mode) override { _mode = mode; }
  void WaitForWorkers() override { _workers.clear(); }

 private:
  using Values = std::map<std::string, RemoteValue>;

  template <class T>
  T Get(const std::string& key, std::optional<T> (*convert)(const RemoteValue&)) const;
  std::string InstallationId();

  std::filesystem::path _file;
  Storage& _storage;
  MainThread& _mainThread;
  ServiceMode _mode = ServiceMode::Ok;
  Values _defaults;
  Values _fetched;
  Values _active;
  /// Last, so that they are joined before anything that they use goes.
  std::vector<std::jthread> _workers;
};

}  // namespace vesk::platform
