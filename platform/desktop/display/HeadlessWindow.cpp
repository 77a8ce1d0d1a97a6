/*
 * Hands out injected events in the order they were queued, and makes its software drawing surface
 * on the first request, so a window that is never drawn to allocates no frame.
 */
#include "platform/desktop/display/HeadlessWindow.h"

#include "platform/desktop/display/SoftwareGraphics.h"

namespace vesk::platform {

HeadlessWindow::HeadlessWindow(PixelSize size) : _size(size), _safeArea{0, 0, size.width, size.height} {}

HeadlessWindow::~HeadlessWindow() = default;

std::optional<WindowEvent> HeadlessWindow::PollEvent() {
  if (_events.empty()) return std::nullopt;
  WindowEvent event = std::move(_events.front());
  _events.pop_front();
  return event;
}

Graphics& HeadlessWindow::GetGraphics() {
  if (!_graphics) _graphics = std::make_unique<SoftwareGraphics>(_size);
  return *_graphics;
}

}  // namespace vesk::platform
