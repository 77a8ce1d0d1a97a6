/// A size-capped file of JSON lines that a local service keeps in place of what it would send. What it is told waits
/// in memory, not yet written out as text, until the frame's commit hands it to a worker thread, which writes it in
/// whole lines. A file that would pass its cap is renamed to `NAME.1.EXT`, replacing the one before, and begun anew, so
/// that no more than twice the cap is ever kept.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vesk::platform {

class Clock;

class JsonLinesLog {
 public:
  static constexpr std::size_t kDefaultSizeCap = 256 * 1024;

  /// Gives the members of one object without its braces, as `"event":"a"`. It is called on the worker thread.
  using Members = std::function<std::string()>;

  JsonLinesLog(std::filesystem::path file, const Clock& clock, std::size_t sizeCap = kDefaultSizeCap);
  /// Writes what was committed before it ends.
  ~JsonLinesLog();

  static std::filesystem::path RotatedOf(const std::filesystem::path& file);

  void GrantConsent() { _hasConsent = true; }
  /// The line begins with the time of this call, in seconds since 1970. Before consent it is dropped, and so is what
  /// would pass the cap before the next commit.
  void Add(Members members);
  /// Hands what waits to the worker. When the disk refuses it, it is dropped, and the next commit tries afresh.
  void Commit();
  /// Blocks until everything committed is on disk, or dropped.
  void WaitForWrites();

 private:
  struct Waiting {
    std::int64_t unixTime;
    Members members;
  };

  void Work(const std::stop_token& stop);
  void Write(std::vector<Waiting> batch);
  void Append(const std::string& lines);
  void Rotate();

  std::filesystem::path _file;
  const Clock& _clock;
  std::size_t _sizeCap;
  bool _hasConsent = false;
  std::vector<Waiting> _waiting;

  // Shared with the worker.
  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::vector<std::vector<Waiting>> _committed;
  bool _isWriting = false;

  // The worker's own.
  /// Unknown until the first write, and after a failed one.
  std::optional<std::size_t> _size;
  bool _hasWarned = false;

  /// Last, so that it stops before the rest is gone.
  std::jthread _worker;
};

}  // namespace vesk::platform
