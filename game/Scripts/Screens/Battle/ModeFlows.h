/// The race's and the event's pop-ups as both the back button and the battle screen's icon open them.
#pragma once

#include <functional>

namespace vesk::ModeFlows {

/// The whole field, rebuilt now, with the player's row renameable. `onApply` runs after the pop-up closes.
void OpenRaceRanking(std::function<void()> onApply);
/// The event's missions, with the time left and its welcome.
void OpenEventMissionList(std::function<void()> onApply);
/// The name pop-up over the open ranking. A name that is refused leaves it open with the reason.
void EditPlayerName();

}  // namespace vesk::ModeFlows
