/*
 * Holds the app's details and the chosen language, and hands a link to Browse only if it passes
 * the checks.
 */
#include "platform/Device.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"

namespace vesk::platform {

Device::Device(AppInfo app, std::string chosenLanguage)
    : _app(std::move(app)), _chosenLanguage(std::move(chosenLanguage)) {}

bool Device::OpenLink(std::string_view url) {
  // Unsigned, so that bytes from 128 up do not turn negative and count as control characters.
  const bool hasBlankOrControl = std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; });
  if (!url.starts_with("https://") || hasBlankOrControl) {
    Log(LogLevel::Warning, "Not an https link: " + std::string(url));
    return false;
  }
  return Browse(std::string(url));
}

}  // namespace vesk::platform
