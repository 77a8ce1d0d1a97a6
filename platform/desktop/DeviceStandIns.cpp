/*
 * Logs what a phone would do, and posts the review answers to the main thread instead of calling
 * back at once.
 */
#include "platform/desktop/DeviceStandIns.h"

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace vesk::platform {

void LoggedHaptics::LightImpact() { Log(LogLevel::Info, "Haptics: light impact"); }

void LoggedReviewPrompt::RequestFlow(std::function<void(bool)> done) {
  // The request always succeeds, so the caller's next step can run.
  _mainThread.Post([done = std::move(done)] { done(true); });
}

void LoggedReviewPrompt::LaunchFlow(std::function<void()> ended) {
  Log(LogLevel::Info, "Review prompt shown");
  _mainThread.Post(std::move(ended));
}

}  // namespace vesk::platform
