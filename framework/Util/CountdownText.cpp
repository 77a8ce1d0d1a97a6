/*
 * Writes the two largest useful units of a time span and cuts the rest without rounding.
 */
#include "framework/Util/CountdownText.h"

#include "engine/core/Format.h"

namespace vesk::CountdownText {

// 26 hours and 50 minutes give "01d 02h"; 59 seconds give "00h 00m", the same as no time left.
std::string Padded(TimeSpan left) {
  if (left <= TimeSpan()) return "00h 00m";
  if (left.Days() == 0) return Format("{0:00}h {1:00}m", left.Hours(), left.Minutes());
  return Format("{0:00}d {1:00}h", left.Days(), left.Hours());
}

std::string Short(TimeSpan left) {
  if (left <= TimeSpan()) return "0h 0m";
  if (left.Days() > 0) return Format("{0}d {1}h", left.Days(), left.Hours());
  if (left.Hours() > 0) return Format("{0}h {1}m", left.Hours(), left.Minutes());
  // Seconds appear only here, under an hour: 65 seconds give "1m 5s".
  return Format("{0}m {1}s", left.Minutes(), left.Seconds());
}

}  // namespace vesk::CountdownText
