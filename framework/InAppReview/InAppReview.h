/// Asks the store to let the player rate the game.
#pragma once

namespace vesk::InAppReview {

inline constexpr char ALREADY_RATED_KEY[] = "ALREADY_RATED";

/// Prompts once an installation.
void Show();
void ForceShow();

}  // namespace vesk::InAppReview
