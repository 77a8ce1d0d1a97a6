#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include <locale>
#include <memory>
#include <stdexcept>

#include "platform/Log.h"

namespace vesk::platform {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

void WarnOfSdlError(const std::string& what) { Log(LogLevel::Warning, what + ": " + SDL_GetError()); }

}  // namespace

std::string DesktopDevice::SystemLanguage() const {
  const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
  if (!preferred || !preferred->language) return "en";
  const std::string language = preferred->language;
  return preferred->country ? language + "-" + preferred->country : language;
}

char DesktopDevice::DecimalMark() const {
  try {
    return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point() == ',' ? ',' : '.';
  } catch (const std::runtime_error&) {
    // The environment names a locale that is not installed.
    return '.';
  }
}

std::string DesktopDevice::Clipboard() const {
  const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) WarnOfSdlError("Cannot copy to the clipboard");
}

bool DesktopDevice::Browse(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  WarnOfSdlError("Cannot open " + url);
  return false;
}

}  // namespace vesk::platform
