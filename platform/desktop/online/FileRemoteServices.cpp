/*
 * Answers for remote services from a JSON file in the data folder, and keeps an installation id in
 * the preferences. Fetch reads the file on a worker and posts the outcome to the main thread,
 * where it lands in `_fetched`. Activate copies that into `_active`, and only then do the getters
 * see it, with `_defaults` behind it. `_mode` decides whether fetches and id requests succeed,
 * fail or never answer.
 */
#include "platform/desktop/online/FileRemoteServices.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Storage.h"
#include "platform/desktop/storage/Files.h"

namespace vesk::platform {
namespace {

using Json = nlohmann::json;

constexpr const char* kInstallationIdKey = "InstallationId";

RemoteValue ValueFrom(const std::string& key, const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Whole numbers are held as doubles as well. Null, arrays and objects reach the throw below.
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  throw std::runtime_error(fmt::format("\"{}\" is not a flag, a number or a text", key));
}

// All or nothing: one entry of an unsupported type throws, and the whole read counts as failed.
std::optional<std::map<std::string, RemoteValue>> ReadValues(const std::filesystem::path& file, ServiceMode mode) {
  try {
    if (mode == ServiceMode::Fail) throw std::runtime_error("the service cannot be reached");
    // When there is no content to read, an empty object stands in, so the fetch succeeds with no
    // values.
    const Json json = Json::parse(files::Read(file).value_or("{}"));
    if (!json.is_object()) throw std::runtime_error("the file is not a JSON object");
    std::map<std::string, RemoteValue> values;
    for (const auto& [key, value] : json.items()) values[key] = ValueFrom(key, value);
    return values;
  } catch (const std::exception& error) {
    Log(LogLevel::Warning, fmt::format("Fetching {} failed: {}", file.string(), error.what()));
    return std::nullopt;
  }
}

// Always holds a text; the optional is there to match the converter type that Get takes. The other
// two converters rely on this when they dereference it.
std::optional<std::string> AsText(const RemoteValue& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::optional<bool> AsFlag(const RemoteValue& value) {
  const std::string text = *AsText(value);
  // Going through text lets the flag true and the text "true" mean the same. Other words, such as
  // "yes", give no value.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::optional<double> AsNumber(const RemoteValue& value) {
  const std::string text = *AsText(value);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12px" stops at the p and is refused. Infinity and NaN do
  // parse, so they are ruled out separately.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

FileRemoteServices::FileRemoteServices(const std::filesystem::path& dataFolder, Storage& storage,
                                       MainThread& mainThread)
    : _file(dataFolder / "remote-config.json"), _storage(storage), _mainThread(mainThread) {}

void FileRemoteServices::CheckDependencies(std::function<void(bool)> done) {
  // Reports success whatever the mode is, and `done` runs on the worker, not on the main thread.
  _workers.emplace_back(std::move(done), true);
}

void FileRemoteServices::RequestInstallationId(std::function<void(std::optional<std::string>)> done) {
  // `done` is dropped without a call, so the caller waits for an answer that never comes.
  if (_mode == ServiceMode::Hang) return;
  // The id is looked up here, on the caller's thread, so the worker does not touch the storage.
  _workers.emplace_back(std::move(done), _mode == ServiceMode::Ok ? std::optional(InstallationId()) : std::nullopt);
}

std::string FileRemoteServices::InstallationId() {
  if (const std::string* stored = _storage.Find(Store::Preferences, kInstallationIdKey)) {
    // Parsing without exceptions turns damaged text into a value that is not a string, and a new
    // id then replaces it.
    if (const Json id = Json::parse(*stored, nullptr, false); id.is_string()) return id;
  }
  std::random_device entropy;
  // Each number is padded to eight hexadecimal digits, so 5 becomes 00000005 and the id is 24
  // characters long.
  const std::string id = fmt::format("{:08x}{:08x}{:08x}", entropy(), entropy(), entropy());
  _storage.Set(Store::Preferences, kInstallationIdKey, Json(id).dump());
  return id;
}

void FileRemoteServices::Fetch(std::function<void(bool)> done) {
  if (_mode == ServiceMode::Hang) return;
  // The mode is copied, so changing it later does not affect a fetch under way. Both callables
  // hold `this`, so the object must still exist when the posted one runs.
  _workers.emplace_back([this, mode = _mode, done = std::move(done)]() mutable {
    _mainThread.Post([this, values = ReadValues(_file, mode), done = std::move(done)] {
      // Replaces the whole set, on the main thread; a failed fetch leaves the earlier values in
      // place.
      if (values) _fetched = *values;
      done(values.has_value());
    });
  });
}

void FileRemoteServices::Activate(std::function<void()> done) {
  _active = _fetched;
  _mainThread.Post(std::move(done));
}

template <class T>
T FileRemoteServices::Get(const std::string& key, std::optional<T> (*convert)(const RemoteValue&)) const {
  // Active values come first. One that cannot be converted is logged and passed over, so an active
  // "abc" read as a number with a default of 5 gives 5. If neither map helps, the result is false,
  // 0 or an empty text.
  for (const Values* values : {&_active, &_defaults}) {
    const auto entry = values->find(key);
    if (entry == values->end()) continue;
    if (const std::optional<T> value = convert(entry->second)) return *value;
    Log(LogLevel::Warning, fmt::format("The remote value \"{}\" is of the wrong type", key));
  }
  return T{};
}

bool FileRemoteServices::GetBool(const std::string& key) const { return Get(key, AsFlag); }

double FileRemoteServices::GetDouble(const std::string& key) const { return Get(key, AsNumber); }

std::string FileRemoteServices::GetString(const std::string& key) const { return Get(key, AsText); }

}  // namespace vesk::platform
