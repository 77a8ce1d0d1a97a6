/// The screen that the game is shown on, and what the player and the system do to it.
#pragma once

#include <optional>
#include <string>

#include "platform/Bitmap.h"

namespace vesk::platform {

class Graphics;

/// A key that types a character has the code of that character in lower case: `Key{'l'}`.
enum class Key : int { None = 0, Backspace = '\b', Tab = '\t', Enter = '\r', Escape = 27, Space = ' ', Delete = 127 };

struct WindowEvent {
  enum class Kind {
    PointerDown,  ///< The left mouse button and the first finger are the same pointer.
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    Text,
    Pause,
    Resume,
    FocusLost,
    FocusGained,
    Quit,
  };

  Kind kind = Kind::PointerMove;
  PixelPoint position;  ///< Of the pointer, for pointer and wheel events.
  float wheel = 0;      ///< Notches, positive away from the player.
  Key key = Key::None;
  bool isRepeat = false;  ///< The key is being held.
  std::string text;       ///< UTF-8.
};

class Window {
 public:
  virtual ~Window() = default;

  virtual PixelSize Size() const = 0;

  /// The part that no notch or system bar covers.
  virtual PixelRect SafeArea() const = 0;

  /// The oldest event not yet taken.
  virtual std::optional<WindowEvent> PollEvent() = 0;

  /// Sleeps until there may be an event to take.
  virtual void WaitForEvent() = 0;

  /// While it is on, typing gives `Text` events and a device shows its keyboard.
  virtual void SetTextInput(bool on) = 0;

  virtual void SetIcon(const Bitmap& icon) = 0;

  virtual Graphics& GetGraphics() = 0;
};

}  // namespace vesk::platform
