/*
 * Turns script lines into touches, wheel turns and key presses. Each command reads its arguments
 * in the order they are written, then lets a new Player carry out the gesture, so no player state
 * passes from one line to the next.
 */
#include "tools/playtest/CommandTable.h"
#include "tools/playtest/Player.h"
#include "tools/playtest/commands/Commands.h"

namespace vesk {
namespace {

using platform::Key;

Key KeyNamed(std::string_view name) {
  if (name == "enter") return Key::Enter;
  if (name == "backspace") return Key::Backspace;
  if (name == "escape") return Key::Escape;
  if (name.size() != 1) throw PlayError("unknown key '" + std::string(name) + "'");
  // Capitals and small letters name the same key: "A" is 65 and becomes 97, as "a" is. The cast
  // matters because tolower is undefined for negative values, which a plain char can hold.
  return Key{std::tolower(static_cast<unsigned char>(name.front()))};
}

void Tap(PlaySession& session, Arguments& arguments, Answer&) {
  const std::string_view path = arguments.Word("PATH");
  arguments.End();
  Player(session).Tap(path);
}

void Hold(PlaySession& session, Arguments& arguments, Answer&) {
  const std::string_view path = arguments.Word("PATH");
  const double seconds = arguments.Seconds();
  arguments.End();
  Player(session).Hold(path, seconds);
}

void Drag(PlaySession& session, Arguments& arguments, Answer&) {
  const std::string_view path = arguments.Word("PATH");
  // Braces evaluate from left to right, so DX is read before DY. As arguments of an ordinary
  // function call, the two reads could change places.
  const Vec2 distance{static_cast<float>(arguments.Number("DX")), static_cast<float>(arguments.Number("DY"))};
  arguments.End();
  Player(session).Drag(path, distance);
}

void Wheel(PlaySession& session, Arguments& arguments, Answer&) {
  const std::string_view path = arguments.Word("PATH");
  const auto notches = static_cast<float>(arguments.Number("NOTCHES"));
  arguments.End();
  Player(session).Wheel(path, notches);
}

void Type(PlaySession& session, Arguments& arguments, Answer&) { Player(session).Type(arguments.Text()); }

void PressKey(PlaySession& session, Arguments& arguments, Answer&) {
  // An unknown name throws here, before any key is pressed.
  const Key key = KeyNamed(arguments.Word("KEY"));
  arguments.End();
  Player(session).PressKey(key);
}

}  // namespace

void AddInputCommands(CommandTable& table) {
  table.Add("tap", Tap);
  table.Add("hold", Hold);
  table.Add("drag", Drag);
  table.Add("wheel", Wheel);
  table.Add("type", Type);
  table.Add("key", PressKey);
}

}  // namespace vesk
