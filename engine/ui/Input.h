/// The pointer and the keyboard as they are in this frame. The mouse and a finger are the same pointer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/PointerDispatcher.h"
#include "platform/Window.h"

namespace vesk {

using platform::Key;

class Input {
 public:
  static bool IsPointerHeld() { return State()._isHeld; }
  static bool PointerWentDown();
  static bool PointerWentUp();
  /// In the world.
  static Vec2 PointerPosition() { return State()._position; }

  static bool KeyWentDown(Key key);
  /// Whether the keys are going to a text input.
  static bool HasTextFocus();

  /// The engine hands over each of the window's events. A pause or a loss of focus ends a press without a click.
  static void Handle(const platform::WindowEvent& event);

 private:
  static constexpr std::int64_t kNever = -1;

  static Input& State();

  void Press();
  void Release();
  void NoteKey(const platform::WindowEvent& event);

  PointerDispatcher _dispatcher;
  Vec2 _position;
  bool _isHeld = false;
  std::int64_t _downFrame = kNever;
  std::int64_t _upFrame = kNever;
  std::int64_t _keysFrame = kNever;
  std::vector<Key> _keys;
};

}  // namespace vesk
