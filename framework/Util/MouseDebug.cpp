/*
 * Feeds made-up pointer events straight into the game's `Input`, and reads the pointer's place
 * back from there. The system's own cursor doesn't move.
 */
#include "framework/Util/MouseDebug.h"

#include "engine/core/Numbers.h"
#include "engine/render/View.h"
#include "engine/ui/Input.h"

namespace vesk::MouseDebug {
namespace {

using Kind = platform::WindowEvent::Kind;

void Send(Kind kind, int x, int y) {
  platform::WindowEvent event;
  event.kind = kind;
  event.position = {static_cast<float>(x), static_cast<float>(y)};
  Input::Handle(event);
}

}  // namespace

void GetCursorPos(POINT& point) { point = GetMouseScreenPosition(); }

void SetCursorPos(int x, int y) { Send(Kind::PointerMove, x, y); }

// The flags are tested one by one, press before release, so both together (2 | 4 = 6) make a whole
// click in one call.
void mouse_event(int flags, int x, int y) {
  if (flags & MOUSEEVENTF_LEFTDOWN) Send(Kind::PointerDown, x, y);
  if (flags & MOUSEEVENTF_LEFTUP) Send(Kind::PointerUp, x, y);
}

void ClickOnPosition(int x, int y) {
  SetCursorPos(x, y);
  mouse_event(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, x, y);
}

POINT GetMouseScreenPosition() {
  // `Input` holds the place in world units; the current view turns it back into pixels, which are
  // then rounded.
  const Vec2 position = View::Current().WorldToScreen().Apply(Input::PointerPosition());
  return {RoundToInt(position.x), RoundToInt(position.y)};
}

}  // namespace vesk::MouseDebug
