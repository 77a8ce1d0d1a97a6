/*
 * Turns window events into state that can be asked for during the frame, and forwards them to the
 * pointer dispatcher and the focused text input. Presses, releases and keys are stamped with the
 * frame in which they came, so they lapse by themselves when the frame number moves on.
 */
#include "engine/ui/Input.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/View.h"
#include "engine/scene/Guard.h"
#include "engine/ui/TextInput.h"

namespace vesk {
namespace {

using Kind = platform::WindowEvent::Kind;

Vec2 WorldPositionOf(const platform::WindowEvent& event) {
  return View::Current().ScreenToWorld().Apply({event.position.x, event.position.y});
}

template <class Action>
void TellTextInput(Action action) {
  if (TextInput* input = TextInput::WithFocus()) Guard(&input->GetNode(), [&] { action(*input); });
}

}  // namespace

Input& Input::State() { return PerRun<Input>(); }

bool Input::PointerWentDown() { return State()._downFrame == Time::Frame(); }
bool Input::PointerWentUp() { return State()._upFrame == Time::Frame(); }

bool Input::KeyWentDown(Key key) {
  // The list keeps an earlier frame's keys until the next key comes, so the stamp must match too.
  return State()._keysFrame == Time::Frame() && std::ranges::count(State()._keys, key) > 0;
}

bool Input::HasTextFocus() { return TextInput::WithFocus() != nullptr; }

void Input::Handle(const platform::WindowEvent& event) {
  Input& input = State();
  switch (event.kind) {
    case Kind::PointerDown:
      input._position = WorldPositionOf(event);
      input.Press();
      break;
    case Kind::PointerMove:
      input._position = WorldPositionOf(event);
      if (input._isHeld) input._dispatcher.Move(input._position);
      break;
    case Kind::PointerUp:
      input._position = WorldPositionOf(event);
      input.Release();
      break;
    case Kind::Wheel: PointerDispatcher::Wheel(WorldPositionOf(event), event.wheel); break;
    case Kind::KeyDown: input.NoteKey(event); break;
    case Kind::Text: TellTextInput([&](TextInput& field) { field.Type(event.text); }); break;
    case Kind::Pause:
    case Kind::FocusLost:
      // Clearing the flag makes the pointer-up that may still follow count for nothing.
      input._isHeld = false;
      input._dispatcher.Cancel();
      break;
    default: break;
  }
}

void Input::Press() {
  _isHeld = true;
  _downFrame = Time::Frame();
  // Ends the edit in progress before the dispatcher tells any handler of the press, so handlers
  // find it finished.
  TellTextInput([](TextInput& field) { field.EndEdit(); });
  _dispatcher.Press(_position);
}

void Input::Release() {
  if (!std::exchange(_isHeld, false)) return;
  _upFrame = Time::Frame();
  _dispatcher.Release(_position);
}

void Input::NoteKey(const platform::WindowEvent& event) {
  // Repeats reach the text input, so a held key goes on acting there, but they do not count as
  // going down again.
  TellTextInput([&](TextInput& field) { field.PressKey(event.key); });
  if (event.isRepeat) return;
  // The first key of a frame clears out those of the frame before; later ones in the same frame
  // are added to it.
  if (std::exchange(_keysFrame, Time::Frame()) != Time::Frame()) _keys.clear();
  _keys.push_back(event.key);
}

}  // namespace vesk
