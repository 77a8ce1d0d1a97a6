/// The ways in which the time left until something is written.
#pragma once

#include <string>

#include "engine/core/TimeSpan.h"

namespace vesk::CountdownText {

/// "01d 02h", or "02h 03m" under a day.
std::string Padded(TimeSpan left);

/// "1d 2h", "2h 3m" under a day, or "3m 4s" under an hour.
std::string Short(TimeSpan left);

}  // namespace vesk::CountdownText
