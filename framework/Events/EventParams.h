/// The free parameters of an event: named values in the order in which they were added.
#pragma once

#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

namespace vesk {

using EventValue = std::variant<int, double, bool, std::string>;
using EventParams = OrderedMap<std::string, EventValue>;

}  // namespace vesk
