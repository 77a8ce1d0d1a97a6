/// Plays the states of an animation on the nodes below it. Each time it is enabled it begins anew: with the state
/// asked for meanwhile, else the one that its parameters choose, else the first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Call.h"
#include "engine/motion/Animation.h"
#include "engine/scene/Component.h"

namespace vesk {

/// A state, trigger or parameter that the animation lacks is a fault, and changes nothing.
class Animator : public Component {
 public:
  void Describe(Fields& f) override;

  /// Leaves the state alone if it is playing already. One that has run to its end begins again.
  void Play(std::string_view state);
  void Restart(std::string_view state);
  /// Begins the state that has this trigger, from whichever is playing. A state's trigger is its name unless it says.
  void SetTrigger(std::string_view trigger);
  /// Parameters begin false, and keep their values while the node is hidden.
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }

  bool HasState(std::string_view state) const { return _animation && _animation->FindState(state); }
  /// Empty until the animator is first enabled.
  std::string_view StateName() const { return _state ? _state->name : std::string_view(); }
  /// The state has run to its end and holds its last pose.
  bool IsFinished() const { return _finished; }

  /// Once a frame, by the engine.
  static void StepAll();
  /// The nodes of the animators that play a state that comes to an end, and have not reached it.
  static std::vector<const Node*> Unfinished();

 private:
  using State = Animation::State;

  /// One channel on one node.
  struct Binding {
    /// A place or a visibility that code or a layout has set since the last pose becomes the new rest.
    bool WasSetElsewhere(const KeyValue& current) const;

    const AnimatedProperty* property;
    Ref<Object> target;
    std::uint32_t channel;
    bool driven = false;
    KeyValue rest{};
    KeyValue written{};
  };

  void Enabled() override;

  void Bind(Node& root, Source source);
  void Request(const State* state, std::string_view kind, std::string_view name);
  void Enter(const State& state);
  void Advance(float seconds);
  /// False when a call has taken the animator out of its state.
  bool CallDueEvents();
  /// Drives every binding that the state plays, and lets go of those that it does not.
  void Pose();
  /// As `Pose`, for a state that has been posed since it was entered: those that it does not play are at rest
  /// already, so that a frame reads only the bindings and the nodes that move.
  void PoseTracks();
  void Drive(Binding& binding, KeyValue value);
  void ReturnToRest(Binding& binding);
  /// A crowd's animators lie all over the heap, and each moves a dozen nodes elsewhere again: the frame asks for the
  /// memory of those a few places ahead in the list while it poses this one, so that it need not wait for each.
  void PrefetchBindings() const;
  void PrefetchTargets() const;

  // What a frame reads comes first, so that a crowd's animators cost one or two lines of the cache each.
  const State* _state = nullptr;
  float _time = 0;
  float _speed = 1;
  std::size_t _nextEvent = 0;
  unsigned _entries = 0;
  bool _finished = false;
  bool _listed = false;
  /// In the order of their channels.
  std::vector<Binding> _bindings;
  /// Where each channel's bindings begin, and after the last, where they end.
  std::vector<std::uint32_t> _channelStarts;

  const Animation* _animation = nullptr;
  const State* _requested = nullptr;
  std::vector<Call> _calls;
  std::vector<std::string> _trueParameters;
};

}  // namespace vesk
