/// Does at random what a player or a device could do, to find what nobody thought of.
#pragma once

#include "engine/core/Random.h"
#include "tools/playtest/Player.h"

namespace vesk {

class Monkey {
 public:
  explicit Monkey(PlaySession& session);

  /// Fails at the first fault, and when nothing can be tapped for 30 s.
  void Run(int steps);

 private:
  void TakeStep();

  void TapTarget();
  void TapTwice();
  void TapAnywhere();
  void HoldTarget();
  void Swipe();
  void Wait();
  void Pause();
  void JumpClock();
  void Relaunch();
  void Kill();

  /// The centre of something that can be tapped, as soon as there is any.
  Vec2 FindTarget();

  PlaySession& _session;
  Player _player;
  Random _whim;
};

}  // namespace vesk
