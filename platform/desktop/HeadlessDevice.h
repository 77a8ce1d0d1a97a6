/// A device that behaves alike on every machine: English, a decimal point, a clipboard of its own and no browser.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Device.h"

namespace vesk::platform {

class HeadlessDevice final : public Device {
 public:
  explicit HeadlessDevice(AppInfo app = {}, std::string chosenLanguage = {})
      : Device(std::move(app), std::move(chosenLanguage)) {}

  std::string SystemLanguage() const override { return "en"; }
  char DecimalMark() const override { return '.'; }
  std::string DatePattern() const override { return "%m/%d/%Y"; }
  std::string Clipboard() const override { return _clipboard; }
  void SetClipboard(std::string_view text) override { _clipboard = text; }

  const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }

 private:
  bool Browse(const std::string& url) override {
    _openedLinks.push_back(url);
    return true;
  }

  std::string _clipboard;
  std::vector<std::string> _openedLinks;
};

}  // namespace vesk::platform
