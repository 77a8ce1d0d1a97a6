/// An analytics service that only keeps a file, with one line of JSON for each thing that it is told.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "platform/Analytics.h"

namespace vesk::platform {

class Clock;

class FileAnalytics : public Analytics {
 public:
  static constexpr std::size_t kDefaultSizeCap = 256 * 1024;

  /// A file that would grow past `sizeCap` bytes loses its older half.
  FileAnalytics(std::string file, const Clock& clock, std::size_t sizeCap = kDefaultSizeCap)
      : _file(std::move(file)), _clock(clock), _sizeCap(sizeCap) {}

  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  void Append(const std::string& line);
  void DropOlderHalf() const;

  std::string _file;
  const Clock& _clock;
  std::size_t _sizeCap;
  bool _hasWarned = false;
};

}  // namespace vesk::platform
