/// A real, resizable window. Minimising it pauses; closing it, SIGINT and SIGTERM quit.
#pragma once

#include <memory>
#include <string>

#include "platform/Window.h"

namespace vesk::platform {

/// Draws with the GPU if there is one. Throws a message fit for the player if there is no display.
/// A window larger than the desktop is shrunk to fit only if `fitToDesktop` is set.
std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, PixelSize size, bool fitToDesktop);

}  // namespace vesk::platform
