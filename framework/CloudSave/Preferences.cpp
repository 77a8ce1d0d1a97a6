/*
 * Stores each preference as JSON text in its own part of device storage, apart from the save
 * file's keys. Reads share one helper that tells a missing key from an unreadable value: both give
 * the default, but only the second is reported. The range and time checks add their own reports on
 * top of it.
 */
#include "framework/CloudSave/Preferences.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "platform/Services.h"
#include "platform/Storage.h"

namespace vesk {
namespace {

constexpr auto kStore = platform::Store::Preferences;

template <class T>
T Read(std::string_view key, const T& defaultValue) {
  const std::string* json = Platform().storage->Find(kStore, key);
  if (!json) return defaultValue;
  try {
    T value{};
    FromJson(*json, value);
    return value;
  } catch (const DataError&) {
    Platform().storage->ReportUnreadable(kStore, key);
    return defaultValue;
  }
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) { return Read(key, defaultValue); }

// With the range 0 to 1, a stored 2 is reported and the default returned. The check covers the
// default as well, so it must lie within the range, or a mere missing key would be reported as
// damage.
int Preferences::GetInt(std::string_view key, int defaultValue, int least, int most) {
  const int value = Read(key, defaultValue);
  if (value >= least && value <= most) return value;
  Platform().storage->ReportUnreadable(kStore, key);
  return defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) { Platform().storage->Set(kStore, key, ToJson(value)); }

std::string Preferences::GetString(std::string_view key, const std::string& defaultValue) {
  return Read(key, defaultValue);
}

void Preferences::SetString(std::string_view key, const std::string& value) {
  Platform().storage->Set(kStore, key, ToJson(value));
}

std::optional<DateTime> Preferences::GetTime(std::string_view key) {
  // Absence is settled first, because a missing time is normal while a text that does not parse is
  // reported.
  if (!HasKey(key)) return std::nullopt;
  const std::optional<DateTime> time = DateTime::Parse(GetString(key));
  if (!time) Platform().storage->ReportUnreadable(kStore, key);
  return time;
}

bool Preferences::HasKey(std::string_view key) { return Platform().storage->Find(kStore, key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) { Platform().storage->Erase(kStore, key); }

}  // namespace vesk
