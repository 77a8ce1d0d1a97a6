/// What the player is shown between the claim of one battle and the start of the next.
#pragma once

namespace vesk {

/// Leads a new player to the first upgrade, and then starts the first prompt that is due, if no pop-up is open.
void StartFollowUpPrompt();

}  // namespace vesk
