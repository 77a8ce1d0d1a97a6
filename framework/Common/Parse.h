/// One text to one value in the device's culture, with a default for a text that is no such value.
#pragma once

#include <string_view>

#include "engine/core/Culture.h"
#include "engine/core/DateTime.h"

namespace vesk::Parse {

inline int ToInt(std::string_view text, int defaultValue) { return ParseInt(text).value_or(defaultValue); }
inline float ToFloat(std::string_view text, float defaultValue) { return ParseFloat(text).value_or(defaultValue); }
inline double ToDouble(std::string_view text, double defaultValue) { return ParseDouble(text).value_or(defaultValue); }
inline bool ToBool(std::string_view text, bool defaultValue) { return ParseBool(text).value_or(defaultValue); }

inline DateTime ToDateTime(std::string_view text, DateTime defaultValue) {
  return ParseDateTime(text).value_or(defaultValue);
}

}  // namespace vesk::Parse
