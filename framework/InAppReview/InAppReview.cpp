/*
 * Runs the store's review in two steps, requesting a flow and then launching it, while a routine
 * checks each frame for the callback's answer. Show consults the stored mark first; ForceShow
 * prompts regardless.
 */
#include "framework/InAppReview/InAppReview.h"

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/Util/RoutineRunner.h"
#include "platform/ReviewPrompt.h"

namespace vesk::InAppReview {
namespace {

constexpr int kRated = 1;
constexpr int kNeverAsked = -1;

/// Shared with the store's callbacks, which may come after the routine has ended with its scene.
struct Answers {
  // Empty until the store answers, which keeps a refusal apart from no answer yet.
  std::optional<bool> granted;
  bool ended = false;
};

Routine Review() {
  const auto answers = std::make_shared<Answers>();
  Platform().reviewPrompt->RequestFlow([answers](bool success) { answers->granted = success; });
  while (!answers->granted.has_value()) co_await NextFrame{};
  if (!*answers->granted) co_return;

  Platform().reviewPrompt->LaunchFlow([answers] { answers->ended = true; });
  while (!answers->ended) co_await NextFrame{};
}

}  // namespace

void Show() {
  if (Preferences::GetInt(ALREADY_RATED_KEY, kNeverAsked, kNeverAsked, kRated) != kRated) ForceShow();
}

void ForceShow() {
  RoutineRunner::Instance()->Run(Review());
  // Set whatever the store answers, so a refused request also stops later calls of Show.
  Preferences::SetInt(ALREADY_RATED_KEY, kRated);
}

}  // namespace vesk::InAppReview
