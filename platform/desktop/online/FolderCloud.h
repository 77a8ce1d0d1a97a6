/// The cloud as one file in a folder that stands for the account. The local cache is part of the storage, so what was
/// written offline is pushed by a later run.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/Cloud.h"
#include "platform/desktop/BackgroundWork.h"

namespace vesk::platform {

class Clock;
class MainThread;
class Storage;

class FolderCloud : public Cloud {
 public:
  struct Entry {
    CloudValue value;
    /// Microseconds since 1970; always later than the entry that it replaced.
    std::int64_t writtenAt = 0;
  };
  using Entries = std::map<std::string, Entry>;

  /// A write is stamped by `clock`.
  FolderCloud(std::filesystem::path folder, Storage& storage, MainThread& mainThread, const Clock& clock);

  static std::filesystem::path FileIn(const std::filesystem::path& folder) { return folder / "cloud.json"; }

  void SetListener(Listener listener) override { _listener = std::move(listener); }
  void Initialize(Options options) override;
  void SignIn(bool autoCloudLoad, std::function<void(bool)> done) override;
  void Load() override;
  void Push() override;
  std::optional<CloudValue> Find(const std::string& key) const override;
  void Set(const std::string& key, CloudValue value) override;
  /// Requests that hung are served once the mode is another.
  void SetMode(ServiceMode mode) override;
  void WaitForPushes() override { _pushing.Wait(); }

 private:
  void AnswerLater(std::function<void()> answer);
  bool Attempt(std::string_view what, const std::function<void()>& request);
  void MergeFromCloud();
  /// On the pushing thread.
  void PushRound();
  void MergeIntoCloud();
  void Keep(const std::string& key, Entry entry);

  std::filesystem::path _folder;
  Storage& _storage;
  MainThread& _mainThread;
  const Clock& _clock;
  Listener _listener;
  Options _options;
  ServiceMode _mode = ServiceMode::Ok;
  std::vector<std::function<void()>> _hanging;
  Entries _cache;
  bool _isSignedIn = false;
  bool _hasUnpushed = true;

  /// The keys set since the last push.
  std::set<std::string> _unpushed;
  /// What the pushing thread is to merge into the cloud file next: the entries set since the last push, and how many
  /// pushes are to be answered. Guarded by `_pushMutex`.
  struct PushRequest {
    Entries changes;
    bool isMergeDue = false;
    int answersOwed = 0;
  };
  std::mutex _pushMutex;
  PushRequest _pushRequest;
  /// The pushing thread's copy of the cache.
  Entries _pushed;
  /// Last, so that it is stopped before the rest goes.
  BackgroundWork _pushing{[this] { PushRound(); }};
};

}  // namespace vesk::platform
