/// A size-capped file of JSON lines that a local service keeps in place of what it would send. Lines wait in memory
/// until the frame's commit. A file that would pass its cap is renamed to `NAME.1.EXT`, replacing the one before,
/// and begun anew, so that no more than twice the cap is ever kept.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vesk::platform {

class Clock;

class JsonLinesLog {
 public:
  static constexpr std::size_t kDefaultSizeCap = 256 * 1024;

  JsonLinesLog(std::filesystem::path file, const Clock& clock, std::size_t sizeCap = kDefaultSizeCap);

  static std::filesystem::path RotatedOf(const std::filesystem::path& file);

  void GrantConsent() { _hasConsent = true; }
  /// `jsonObject` is one object without its braces, as `"event":"a"`; the time in seconds since 1970 goes first.
  /// Before consent it is dropped, and so is what would pass the cap before the next commit.
  void Add(const std::string& jsonObject);
  /// Writes what waits. When the disk refuses, it is dropped and the next commit tries afresh.
  void Commit();

 private:
  void Append(const std::string& lines);
  void Rotate();
  std::size_t SizeOnDisk() const;

  std::filesystem::path _file;
  const Clock& _clock;
  std::size_t _sizeCap;
  bool _hasConsent = false;
  std::string _waiting;
  /// Unknown until the first commit, and after a failed one.
  std::optional<std::size_t> _size;
  bool _hasWarned = false;
};

}  // namespace vesk::platform
