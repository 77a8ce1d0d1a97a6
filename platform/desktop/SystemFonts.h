/// The fonts installed on a desktop: found by fontconfig, drawn by SDL_ttf, and opened only once a text needs them.
#pragma once

#include <memory>

#include "platform/Fonts.h"

namespace vesk::platform {

/// Its calls throw when not one of the game's fonts is installed.
std::unique_ptr<Fonts> MakeSystemFonts();

}  // namespace vesk::platform
