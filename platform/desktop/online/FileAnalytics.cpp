#include "platform/desktop/online/FileAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/desktop/storage/Files.h"

namespace vesk::platform {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

}  // namespace

void FileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  const std::int64_t unixTime = _clock.UtcTicks() / kTicksPerSecond - kSecondsBefore1970;
  const nlohmann::ordered_json entry = {{"time", unixTime}, {"property", name}, {"value", value}};
  Append(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

void FileAnalytics::Append(const std::string& line) {
  try {
    const std::filesystem::path file = _file;
    if (!exists(file)) {
      create_directories(file.parent_path());
    } else if (file_size(file) + line.size() > _sizeCap) {
      DropOlderHalf();
    }
    std::ofstream stream;
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream.open(file, std::ios::app | std::ios::binary);
    stream << line << std::flush;
  } catch (const std::system_error& error) {
    if (!std::exchange(_hasWarned, true)) Log(LogLevel::Warning, "Cannot write " + _file + ": " + error.what());
  }
}

void FileAnalytics::DropOlderHalf() const {
  const std::string text = files::Read(_file).value_or("");
  const std::size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), _sizeCap / 2));
  files::WriteWhole(_file, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
}

}  // namespace vesk::platform
