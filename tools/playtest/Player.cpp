/*
 * Plays through the session as a finger and a keyboard would. A path is looked up in a fresh
 * `Sight` each time, because any frame may change what is on the screen; `Aim` then gives the
 * point to touch or throws the reason why it cannot be reached. The methods that end in `At` take
 * a point and do not check what lies there. Gestures send their events and run the frames in which
 * the game answers them.
 */
#include "tools/playtest/Player.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Numbers.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "tools/playtest/PlayError.h"
#include "tools/playtest/PlayPath.h"

namespace vesk {
namespace {

using Kind = platform::WindowEvent::Kind;
using Reach = Sight::Reach;

constexpr int kFramesPerTap = 3;
constexpr int kDragMoves = 20;
constexpr double kRestAfterDragSeconds = 0.4;

// Tells whether `at` falls between two digits, as 2 does in `120`. The ends of the text split
// nothing.
bool SplitsNumber(std::string_view text, std::size_t at) {
  const auto isDigit = [text](std::size_t i) { return std::isdigit(static_cast<unsigned char>(text[i])) != 0; };
  return at > 0 && at < text.size() && isDigit(at - 1) && isDigit(at);
}

// Finds `wanted` where it is not part of a longer number: `15` is refused inside `115` but found
// in `115 15`. A line break reads as a space, so a wrapped text matches as one line.
bool Reads(std::string shown, std::string_view wanted) {
  std::ranges::replace(shown, '\n', ' ');
  for (auto at = shown.find(wanted); at != shown.npos; at = shown.find(wanted, at + 1)) {
    if (!SplitsNumber(shown, at) && !SplitsNumber(shown, at + wanted.size())) return true;
  }
  return false;
}

}  // namespace

// A node that takes no taps need only be seen; one that does must also be neither disabled nor
// covered.
bool Player::IsReady(std::string_view path) const {
  const Sight sight = _session.Look();
  Node* node = sight.Find(path);
  return node && (!Sight::TakesTaps(*node) || sight.ReachOf(*node) == Reach::Tappable);
}

int Player::Until(std::string_view path, double seconds) {
  const int limit = RoundToInt(seconds / PlaySession::kFrame);
  int frames = 0;
  // Looks before the first frame, so a node that is ready already costs none.
  for (; frames < limit && !IsReady(path); ++frames) _session.Frames();
  try {
    // Called for its error, which tells what still stands in the way when the time is up.
    if (!IsReady(path)) Aim(path);
  } catch (const PlayError& error) {
    throw PlayError(fmt::format("after {} s, {}", seconds, error.what()));
  }
  return frames;
}

/// What comes to rest on a canvas: where each graphic under an animator or tween that has an end shows, and how
/// opaquely. A pose that holds from one frame to the next is at rest, as a notice that stays to be read.
std::vector<std::pair<Rect, float>> Player::Motion() const {
  std::vector<const Node*> moving = Animator::Unfinished();
  const std::vector<const Node*> tweened = Tween::Unfinished();
  moving.insert(moving.end(), tweened.begin(), tweened.end());
  // Leaves out movers that are inactive or on no canvas, so they cannot keep `Settle` waiting.
  std::erase_if(moving, [](const Node* node) { return !node->IsActiveInTree() || !node->FindAbove<Canvas>(); });

  std::vector<std::pair<Rect, float>> pose;
  if (moving.empty()) return pose;
  for (const DrawItem& item : ListGraphics(View::Current())) {
    const Node& node = item.graphic->GetNode();
    if (std::ranges::none_of(moving, [&](const Node* mover) { return node.IsWithin(*mover); })) continue;
    // Opacity is part of the pose, so a fade counts as motion even while the bounds stay put.
    pose.emplace_back(node.WorldTransform().BoundsOf(item.graphic->LocalBounds()),
                      item.graphic->Alpha() * item.state.look.tint.a);
  }
  return pose;
}

// Runs frames until nothing moves, the pose repeats, the game ends or the time is up. A caller
// cannot tell from the number alone which of these it was.
int Player::Settle(double seconds) {
  const int limit = RoundToInt(seconds / PlaySession::kFrame);
  int frames = 0;
  for (auto pose = Motion(); frames < limit && _session.IsRunning() && !pose.empty(); ++frames) {
    _session.Frames();
    // Stores the new pose and compares the old one with it. The break skips the count, so poses A,
    // B, B take two frames and return 1.
    if (std::exchange(pose, Motion()) == pose) break;
  }
  return frames;
}

void Player::TapAt(Vec2 place) {
  // Down and up in one frame, so that a target that is still flying in cannot slip from under the finger.
  Point(Kind::PointerDown, place);
  Point(Kind::PointerUp, place);
  _session.Frames(kFramesPerTap);
}

void Player::HoldAt(Vec2 place, double seconds) {
  Point(Kind::PointerDown, place);
  _session.Wait(seconds);
  Point(Kind::PointerUp, place);
  _session.Frames(kFramesPerTap);
}

// The finger goes down, moves in 20 equal steps, one to a frame, and rests before it lifts. A drag
// of 200 pixels thus moves 10 in each frame.
void Player::DragAt(Vec2 start, Vec2 distance) {
  Point(Kind::PointerDown, start);
  for (int move = 1; move <= kDragMoves; ++move) {
    _session.Frames();
    Point(Kind::PointerMove, Lerp(start, start + distance, static_cast<float>(move) / kDragMoves));
  }
  // Lets the last move arrive and the finger come to a stop, so that the release does not follow
  // straight on a movement.
  _session.Wait(kRestAfterDragSeconds);
  Point(Kind::PointerUp, start + distance);
  _session.Frames();
}

void Player::Wheel(std::string_view path, float notches) {
  // Aims as for a drag, so a disabled node can still be scrolled over.
  const Vec2 place = Aim(path, Aiming::ToDrag);
  _session.Send({.kind = Kind::Wheel, .position = {place.x, place.y}, .wheel = notches});
  _session.Frames();
}

void Player::Type(std::string_view text) {
  // Whether a game runs is asked first, so that the focus is not looked up without one.
  if (!_session.IsRunning() || !Input::HasTextFocus()) throw PlayError("no text input has the focus");
  _session.Send({.kind = Kind::Text, .text = std::string(text)});
  _session.Frames();
}

void Player::PressKey(platform::Key key) {
  _session.Send({.kind = Kind::KeyDown, .key = key});
  _session.Frames(kFramesPerTap);
}

void Player::Expect(std::string_view path, std::string_view text) const {
  const Sight sight = _session.Look();
  const std::vector<std::string> shown = sight.TextsOf(sight.Get(path));
  // With no text given, being visible is enough. Otherwise a single one of the shown texts has to
  // hold all of it; they are not joined for the search.
  if (text.empty() || std::ranges::any_of(shown, [text](const std::string& one) { return Reads(one, text); })) return;
  throw PlayError(fmt::format("'{}' shows '{}', not '{}'", path, fmt::join(shown, "', '"), text));
}

void Player::ExpectAbsent(std::string_view path) const {
  const std::vector<Node*> nodes = _session.Look().FindAll(path);
  if (!nodes.empty()) throw PlayError(fmt::format("'{}' is visible", PlayPathOf(*nodes.front())));
}

// Finds the centre of a visible node and throws if a touch there would not do. A disabled node is
// refused for a tap but accepted for a drag.
Vec2 Player::Aim(std::string_view path, Aiming aiming) const {
  const Sight sight = _session.Look();
  Node& node = sight.Get(path);
  switch (sight.ReachOf(node)) {
    case Reach::Tappable: break;
    case Reach::Disabled:
      if (aiming == Aiming::ToDrag) break;
      throw PlayError(fmt::format("'{}' is disabled", path));
    case Reach::Covered:
      // `Covered` means that something else was hit at the centre, which is what makes the
      // dereference valid.
      throw PlayError(fmt::format("'{}' is covered by '{}'", path, PlayPathOf(*sight.HitAtCentreOf(node))));
    case Reach::NothingToTap: throw PlayError(fmt::format("nothing takes taps at the centre of '{}'", path));
  }
  return sight.CentreOf(node);
}

void Player::Point(Kind kind, Vec2 place) { _session.Send({.kind = kind, .position = {place.x, place.y}}); }

}  // namespace vesk
