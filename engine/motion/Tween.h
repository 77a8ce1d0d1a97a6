/// A handle to a value that changes over scaled time, or to a sequence of them. A tween starts by itself with the
/// next step and dies with its owner; dropping the handle does not stop it, and a handle to one that is over is inert.
///
///     Tween::Sequence(*this)
///         .Append(Tween::Move(coin, counter, 0.6F).SetEase(Ease::InBack))
///         .Join(Tween::Scale(coin, {0.5F, 0.5F}, 0.6F))
///         .OnComplete([this] { Collect(); });
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/motion/Ease.h"

namespace vesk {

class Component;
class Node;
class Timeline;

enum class LoopMode { Restart, PingPong };

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply);
  static Tween Value(Component& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply);
  static Tween Value(Component& owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

  // These belong to their node, and start from where it is when their turn comes.

  static Tween Move(Node& node, Vec2 to, float seconds);
  static Tween MoveX(Node& node, float to, float seconds);
  static Tween MoveY(Node& node, float to, float seconds);
  /// To an anchored position.
  static Tween MoveLocal(Node& node, Vec2 to, float seconds);
  static Tween MoveLocalX(Node& node, float to, float seconds);
  static Tween MoveLocalY(Node& node, float to, float seconds);
  static Tween Scale(Node& node, Vec2 to, float seconds);
  static Tween Rotate(Node& node, float toDegrees, float seconds);

  /// It also dies with the owner of any tween in it that has not finished.
  static Tween Sequence(Component& owner);

  // For sequences. A tween is set up first and then added; from there on the sequence drives it.

  Tween Append(const Tween& tween) const;
  /// Starts together with what was last appended.
  Tween Join(const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  /// Until it is set, a value eases with `OutQuad` and a sequence runs evenly.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// `count` passes in all: there and back is two.
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  Tween OnComplete(std::function<void()> callback) const;

  /// Jumps to the end and calls the callbacks that are still due. One that loops forever ends its current pass.
  void Complete() const;
  /// Stops where it is, and calls nothing more.
  void Kill() const;
  bool IsRunning() const;

  /// Once a frame, by the engine.
  static void StepAll();
  /// The nodes of the tweens that run and come to an end.
  static std::vector<const Node*> Unfinished();

 private:
  explicit Tween(std::shared_ptr<Timeline> timeline);

  template <class Change>
  Tween Edit(Change change) const;

  template <class T, class Get, class Set>
  static Tween OfNode(Node& node, T to, float seconds, Get get, Set set);

  std::weak_ptr<Timeline> _timeline;
};

}  // namespace vesk
