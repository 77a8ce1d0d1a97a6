/// Small integers and texts on the device: settings and first-use flags. They are committed with the save file, and
/// one that is found to be of the wrong type is handled as `CloudData::ReportUnreadable` describes.
#pragma once

#include <string>
#include <string_view>

namespace vesk {

class Preferences {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, const std::string& defaultValue = {});
  static void SetString(std::string_view key, const std::string& value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
};

}  // namespace vesk
