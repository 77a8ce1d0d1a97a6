/// Lets a developer's code move and click the game's pointer. Places are the window's pixels, from its top left.
#pragma once

namespace vesk::MouseDebug {

inline constexpr int MOUSEEVENTF_LEFTDOWN = 2;
inline constexpr int MOUSEEVENTF_LEFTUP = 4;

struct POINT {
  int X = 0;
  int Y = 0;
};

void GetCursorPos(POINT& point);
void SetCursorPos(int x, int y);
/// Presses, releases or does both, as the flags say.
void mouse_event(int flags, int x, int y);

void ClickOnPosition(int x, int y);
POINT GetMouseScreenPosition();

}  // namespace vesk::MouseDebug
