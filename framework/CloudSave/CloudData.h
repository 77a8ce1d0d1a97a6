/// The one way to saved values. Each is written to the device first, which is the authority, and then mirrored into
/// the cloud while cloud writes are enabled. A value is anything that `Fields` can visit.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/DateTime.h"
#include "engine/core/PerRun.h"
#include "framework/CloudSave/CloudPrefs.h"
#include "framework/CloudSave/Preferences.h"

namespace vesk {

class CloudData {
 public:
  static CloudData& Instance() { return PerRun<CloudData>(); }

  // The device

  template <class T>
  void Save(const std::string& key, const T& value) {
    if constexpr (CloudPrimitive<T>) {
      SaveLocal(key, value);
      SaveCloud(key, value);
    } else {
      SaveSerialized(key, ToJson(value));
    }
  }

  /// Writes the save file and mirrors nothing.
  template <class T>
  void SaveLocal(const std::string& key, const T& value) {
    WriteLocal(key, ToJson(value));
  }

  /// Only integers and texts have a place in the preferences; any other type is just mirrored.
  template <class T>
  void SavePrefs(const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, int>) Preferences::SetInt(key, value);
    if constexpr (std::is_same_v<T, std::string>) Preferences::SetString(key, value);
    SaveCloud(key, value);
  }

  /// A value that cannot be read as `T` is reported, and gives the default.
  template <class T>
  T Load(const std::string& key, T defaultValue) {
    try {
      if (const std::string* json = FindLocal(key)) return Deserialize<T>(*json);
    } catch (const DataError&) {
      ReportUnreadable(key);
    }
    return defaultValue;
  }

  /// The same, where a value that `isLegal` refuses is damage as well: one that no table or sum of the game could hold.
  template <class T, class Legal>
  T Load(const std::string& key, T defaultValue, Legal isLegal) {
    T value = Load(key, defaultValue);
    if (isLegal(value)) return value;
    ReportUnreadable(key);
    return defaultValue;
  }

  bool KeyExists(const std::string& key) const { return FindLocal(key) != nullptr; }
  void DeleteKey(const std::string& key);

  /// The value under `key` makes no sense. Nothing more is written, and when the frame ends the game starts anew from
  /// the spare copy and tells the player.
  void ReportUnreadable(const std::string& key);

  // The cloud

  template <class T>
  void SaveCloud(const std::string& key, const T& value) {
    if (!IsEnableSave()) return;
    if constexpr (CloudPrimitive<T>) {
      _prefs.Set(key, value);
    } else {
      _prefs.SetSerialized(key, ToJson(value));
    }
  }

  /// For a record, throws `DataError` when the cloud's text is not one.
  template <class T>
  T LoadCloud(const std::string& key, T defaultValue) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, DateTime>) {
      return _prefs.Get(key, GetDefault<T>());
    } else if constexpr (CloudPrimitive<T>) {
      return _prefs.Get(key, defaultValue);
    } else {
      return LoadData<T>(key).value_or(std::move(defaultValue));
    }
  }

  /// The same, and throws `DataError` for a value that `isLegal` refuses, as a local read would take it for damage.
  template <class T, class Legal>
  T LoadCloud(const std::string& key, T defaultValue, Legal isLegal) {
    T value = LoadCloud(key, std::move(defaultValue));
    if (!isLegal(value)) throw DataError("the cloud's \"" + key + "\" is out of range");
    return value;
  }

  /// A record travels as a text, so ask for it with `std::string`.
  template <CloudPrimitive T>
  bool KeyExistsCloud(const std::string& key, const T& defaultValue = GetDefault<T>()) {
    return LoadCloud(key, defaultValue) != defaultValue;
  }

  template <CloudPrimitive T>
  void DeleteKeyCloud(const std::string& key) {
    SaveCloud(key, GetDefault<T>());
  }

  /// Pushes all cloud values.
  void CloudSave();
  bool IsEnableSave() const;

  /// Set for the length of a full push, which writes to the cloud whatever the sign-in flags say.
  bool isAllLoading = false;

 private:
  /// The value that stands for "absent" in the cloud.
  template <CloudPrimitive T>
  static T GetDefault() {
    if constexpr (std::is_same_v<T, int>) return std::numeric_limits<int>::min();
    return T();
  }

  template <class T>
  static T Deserialize(const std::string& json) {
    T value{};
    FromJson(json, value);
    return value;
  }

  template <class T>
  std::optional<T> LoadData(const std::string& key) {
    const std::string json = _prefs.GetSerialized(key);
    if (json.empty()) return std::nullopt;
    return Deserialize<T>(json);
  }

  const std::string* FindLocal(const std::string& key) const;
  void WriteLocal(const std::string& key, std::string json);
  void SaveSerialized(const std::string& key, std::string json);

  CloudPrefs _prefs;
};

}  // namespace vesk
