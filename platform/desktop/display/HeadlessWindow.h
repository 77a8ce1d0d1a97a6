/// A window that exists only in memory, for tests and scripted play. It costs nothing until something is drawn.
#pragma once

#include <deque>
#include <memory>

#include "platform/Window.h"

namespace vesk::platform {

class HeadlessWindow : public Window {
 public:
  explicit HeadlessWindow(PixelSize size);
  ~HeadlessWindow() override;

  /// Queues an event as if the player or the system had caused it.
  void Inject(WindowEvent event) { _events.push_back(std::move(event)); }
  void SetSafeArea(PixelRect area) { _safeArea = area; }
  bool IsTextInputOn() const { return _isTextInputOn; }

  PixelSize Size() const override { return _size; }
  PixelRect SafeArea() const override { return _safeArea; }
  std::optional<WindowEvent> PollEvent() override;
  void WaitForEvent() override {}
  void SetTextInput(bool on) override { _isTextInputOn = on; }
  void SetIcon(const Bitmap&) override {}
  Graphics& GetGraphics() override;

 private:
  PixelSize _size;
  PixelRect _safeArea;
  bool _isTextInputOn = false;
  std::deque<WindowEvent> _events;
  std::unique_ptr<Graphics> _graphics;
};

}  // namespace vesk::platform
