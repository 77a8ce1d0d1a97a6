/// Typed reads from a map of loose values. In both families a missing key gives the default.
#pragma once

#include <string>
#include <vector>

#include "framework/Common/QZParse.h"

/// Lenient: a value that is not of the type reads as 0 or false.
namespace vesk::DictionaryUtil {

int GetInt(const std::string& v, const LooseValue& dic, int defaultValue);
bool GetBool(const std::string& v, const LooseValue& dic, bool defaultValue);
std::vector<int> GetIntList(const std::string& v, const LooseValue& dic, std::vector<int> defaultValue);
std::string GetString(const std::string& v, const LooseValue& dic, std::string defaultValue);

}  // namespace vesk::DictionaryUtil

/// Strict: a value that is not of the type throws.
namespace vesk::DictionaryUtils {

bool GetBool(const LooseValue& dict, const std::string& key, bool defaultValue);
float GetFloat(const LooseValue& dict, const std::string& key, float defaultValue);
int GetInt(const LooseValue& dict, const std::string& key, int defaultValue);

}  // namespace vesk::DictionaryUtils
