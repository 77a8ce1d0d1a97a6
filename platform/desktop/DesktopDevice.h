/// The desktop's locale, clipboard and browser.
#pragma once

#include "platform/Device.h"

namespace vesk::platform {

// Holds no state of its own: each call asks the system afresh, so a changed clipboard shows at the
// next call.
class DesktopDevice final : public Device {
 public:
  using Device::Device;

  std::string SystemLanguage() const override;
  char DecimalMark() const override;
  std::string DatePattern() const override;
  std::string Clipboard() const override;
  void SetClipboard(std::string_view text) override;

 private:
  bool Browse(const std::string& url) override;
};

}  // namespace vesk::platform
