/*
 * Answers from the environment's locale and from SDL, with a plain fallback where a locale, text
 * or language is lacking.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <langinfo.h>

#include <clocale>
#include <locale>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/Log.h"

namespace vesk::platform {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

void WarnOfSdlError(const std::string& what) { Log(LogLevel::Warning, what + ": " + SDL_GetError()); }

}  // namespace

std::string DesktopDevice::SystemLanguage() const {
  // The list is one block, so a single SDL_free releases it. Its first entry is the most
  // preferred; language "pt" with country "BR" gives "pt-BR".
  const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
  if (!preferred || !preferred->language) return "en";
  const std::string language = preferred->language;
  return preferred->country ? language + "-" + preferred->country : language;
}

char DesktopDevice::DecimalMark() const {
  try {
    // An empty name picks the user's locale from the environment. Any mark but a comma becomes a
    // point.
    return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point() == ',' ? ',' : '.';
  } catch (const std::runtime_error&) {
    // The environment names a locale that is not installed.
    return '.';
  }
}

std::string DesktopDevice::DatePattern() const {
  using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)>;
  // A locale object of its own leaves the process's global locale alone. When it cannot be made,
  // the pattern comes from the global one.
  const Locale locale(newlocale(LC_TIME_MASK, "", nullptr), freelocale);
  std::string pattern = locale ? nl_langinfo_l(D_FMT, locale.get()) : nl_langinfo(D_FMT);
  // Some locales leave out the century.
  if (const auto year = pattern.find("%y"); year != std::string::npos) pattern.replace(year, 2, "%Y");
  // The text was copied into a string, so it outlives the locale that is freed here.
  return pattern;
}

std::string DesktopDevice::Clipboard() const {
  const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(std::string_view text) {
  // The view need not end in a null, which SDL needs, hence the copy.
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) WarnOfSdlError("Cannot copy to the clipboard");
}

bool DesktopDevice::Browse(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  WarnOfSdlError("Cannot open " + url);
  return false;
}

}  // namespace vesk::platform
