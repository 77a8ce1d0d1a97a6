/// What the game asks of the device it runs on: its language, its clipboard, its browser and the installed version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesk::platform {

struct AppInfo {
  std::string version = "1.0.0";
  int buildNumber = 1;
  std::string applicationId = "vesk-siege";
  /// Where the game has its page.
  std::string storeHost{};
  /// What unlocks the debug menu: eight key indexes, and 20 letters and digits. Without a code it stays locked.
  std::vector<int> debugSequence{};
  std::string debugCode{};
};

class Device {
 public:
  /// `chosenLanguage` is the tag that the player asked for by name, or empty.
  Device(AppInfo app, std::string chosenLanguage);
  virtual ~Device() = default;

  const AppInfo& App() const { return _app; }
  const std::string& ChosenLanguage() const { return _chosenLanguage; }

  /// A tag such as "en" or "zh-TW".
  virtual std::string SystemLanguage() const = 0;
  virtual char DecimalMark() const = 0;
  /// How a date is written, as for `strftime`: "%d.%m.%Y".
  virtual std::string DatePattern() const = 0;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(std::string_view text) = 0;

  /// Shows an https address in the browser. Any other kind could start a program, and is refused.
  bool OpenLink(std::string_view url);

 private:
  virtual bool Browse(const std::string& url) = 0;

  AppInfo _app;
  std::string _chosenLanguage;
};

}  // namespace vesk::platform
