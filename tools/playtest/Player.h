/// The hands and eyes of a scripted player. Whatever cannot be done, or does not hold, is a `PlayError`.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "tools/playtest/PlaySession.h"

namespace vesk {

/// Places and distances are the window's pixels, y down.
class Player {
 public:
  static constexpr double kPatienceSeconds = 60;
  static constexpr double kSettleSeconds = 2;

  explicit Player(PlaySession& session) : _session(session) {}

  /// Whether the node is visible and, if it takes taps, can be tapped.
  bool IsReady(std::string_view path) const;
  /// Runs frames until the node is ready, and gives their number.
  int Until(std::string_view path, double seconds = kPatienceSeconds);
  /// Runs frames while what is on a canvas still moves on its way to rest, as a pop-up that opens or icons that fly,
  /// and gives their number. What moves for ever, such as a beckoning button, is taken as at rest.
  int Settle(double seconds = kSettleSeconds);

  void Tap(std::string_view path) { TapAt(Aim(path)); }
  void TapAt(Vec2 place);
  void Hold(std::string_view path, double seconds) { HoldAt(Aim(path), seconds); }
  void HoldAt(Vec2 place, double seconds);
  /// The finger rests before it lifts, so a list does not glide on.
  void Drag(std::string_view path, Vec2 distance) { DragAt(Aim(path, Aiming::ToDrag), distance); }
  void DragAt(Vec2 start, Vec2 distance);
  void Wheel(std::string_view path, float notches);
  void Type(std::string_view text);
  void PressKey(platform::Key key);

  /// `text` may be part of a label, but not part of a number in it.
  void Expect(std::string_view path, std::string_view text = {}) const;
  void ExpectAbsent(std::string_view path) const;

 private:
  enum class Aiming { ToTap, ToDrag };

  std::vector<std::pair<Rect, float>> Motion() const;

  Vec2 Aim(std::string_view path, Aiming aiming = Aiming::ToTap) const;
  void Point(platform::WindowEvent::Kind kind, Vec2 place);

  PlaySession& _session;
};

}  // namespace vesk
