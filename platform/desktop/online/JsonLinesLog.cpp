#include "platform/desktop/online/JsonLinesLog.h"

#include <system_error>
#include <utility>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/desktop/storage/Files.h"

namespace vesk::platform {

JsonLinesLog::JsonLinesLog(std::filesystem::path file, const Clock& clock, std::size_t sizeCap)
    : _file(std::move(file)),
      _clock(clock),
      _sizeCap(sizeCap),
      _worker([this](const std::stop_token& stop) { Work(stop); }) {}

JsonLinesLog::~JsonLinesLog() {
  WaitForWrites();
  _worker.request_stop();
}

std::filesystem::path JsonLinesLog::RotatedOf(const std::filesystem::path& file) {
  std::filesystem::path rotated = file;
  rotated.replace_filename(file.stem().string() + ".1" + file.extension().string());
  return rotated;
}

void JsonLinesLog::Add(Members members) {
  // No line is shorter, so a frame cannot hold more than a cap's worth in memory either.
  constexpr std::size_t kShortestLine = 12;
  if (!_hasConsent || _waiting.size() >= _sizeCap / kShortestLine) return;
  _waiting.push_back({_clock.UtcTicks() / Clock::kTicksPerSecond - Clock::kSecondsBefore1970, std::move(members)});
}

void JsonLinesLog::Commit() {
  if (_waiting.empty()) return;
  {
    const std::lock_guard lock(_mutex);
    _committed.push_back(std::exchange(_waiting, {}));
  }
  _changed.notify_all();
}

void JsonLinesLog::WaitForWrites() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _committed.empty() && !_isWriting; });
}

void JsonLinesLog::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_changed.wait(lock, stop, [this] { return !_committed.empty(); })) {
    std::vector<std::vector<Waiting>> batches = std::exchange(_committed, {});
    _isWriting = true;
    lock.unlock();
    for (std::vector<Waiting>& batch : batches) Write(std::move(batch));
    lock.lock();
    _isWriting = false;
    _changed.notify_all();
  }
}

void JsonLinesLog::Write(std::vector<Waiting> batch) {
  std::string waiting;
  for (const Waiting& entry : batch) {
    const std::string members = entry.members();
    std::string line = "{\"time\":" + std::to_string(entry.unixTime) + (members.empty() ? "" : ",") + members + "}\n";
    if (waiting.size() + line.size() > _sizeCap) break;
    waiting += line;
  }
  try {
    // The size is unknown at the first write and after a failed one, and a fault may have left half a line behind.
    if (!_size) _size = files::DropTornLine(_file);
    // Whole lines only, so that each file can be read on its own. What waits never passes the cap.
    std::size_t begin = 0;
    for (std::size_t lineStart = 0; lineStart < waiting.size();) {
      const std::size_t lineEnd = waiting.find('\n', lineStart) + 1;
      if (*_size + (lineEnd - begin) > _sizeCap) {
        Append(waiting.substr(begin, lineStart - begin));
        Rotate();
        begin = lineStart;
      }
      lineStart = lineEnd;
    }
    Append(waiting.substr(begin));
  } catch (const std::system_error& error) {
    _size.reset();
    if (!std::exchange(_hasWarned, true))
      Log(LogLevel::Warning, "Cannot write " + _file.string() + ": " + error.what());
  }
}

void JsonLinesLog::Append(const std::string& lines) {
  if (lines.empty()) return;
  create_directories(_file.parent_path());
  files::AppendLines(_file, lines);
  *_size += lines.size();
}

void JsonLinesLog::Rotate() {
  rename(_file, RotatedOf(_file));
  _size = 0;
}

}  // namespace vesk::platform
