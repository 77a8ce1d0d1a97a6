/// Copies text to the system's clipboard.
#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "platform/Device.h"

namespace vesk::ClipboardManager {

inline void SetClipboard(std::string_view text) { Platform().device->SetClipboard(text); }

}  // namespace vesk::ClipboardManager
