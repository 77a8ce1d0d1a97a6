/// Small integers and texts on the device: settings and first-use flags. They are committed with the save file, and
/// one that is found to be of the wrong type is handled as `CloudData::ReportUnreadable` describes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace vesk {

class Preferences {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  /// The same, where a number outside `least` to `most` is damage as well.
  static int GetInt(std::string_view key, int defaultValue, int least, int most);
  /// A flag that is set once: 0 or 1, and any other number is damage.
  static bool GetFlag(std::string_view key, bool defaultValue = false) {
    return GetInt(key, defaultValue ? 1 : 0, 0, 1) == 1;
  }
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, const std::string& defaultValue = {});
  static void SetString(std::string_view key, const std::string& value);
  /// A moment kept as its text. Null when there is none; a text that is no moment is damage.
  static std::optional<DateTime> GetTime(std::string_view key);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
};

}  // namespace vesk
