/// How the race and event views write the time left, and how they show a name that a player chose.
#pragma once

#include <string>

#include "engine/core/TimeSpan.h"

namespace vesk {

class Label;

namespace ModeTimeText {

/// "2d 3h" from a day on, else "5h 30m"; a negative span shows its negative parts.
std::string Of(TimeSpan span);
/// The same, but "0h 0m" once nothing is left.
std::string Left(TimeSpan span);

}  // namespace ModeTimeText

/// Shows the text as it stands, tags and all, shortened with an ellipsis until it fits on the label's one line.
void ShowPlainName(Label& label, const std::string& name);

}  // namespace vesk
