/*
 * Plays the states of an Animation on the nodes around its own. Describe loads the animation, and
 * Bind resolves its paths once into a flat table of bindings, grouped by channel. Requests, bool
 * parameters and enabling all lead to Enter, which rewinds, poses everything and puts the animator
 * on the list of playing ones; StepAll advances that list by the frame's time. Event calls and
 * property setters can lead back into Enter, so each entry raises a counter, and the loops that
 * make such calls compare it to see whether their state still holds.
 */
#include "engine/motion/Animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Prefetch.h"
#include "engine/core/SplitText.h"
#include "engine/core/Time.h"
#include "engine/motion/AnimatedProperty.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

using Blend = AnimatedProperty::Blend;

/// Those that have something to play: a hidden or finished animator costs nothing.
struct PlayingAnimators {
  std::vector<Ref<Animator>> list;
};

// Searches level by level and returns all matches of the first level that has one: with "arm" at
// depths 1 and 3, only those at depth 1. The depth is counted jointly from all starting nodes.
std::vector<Node*> ShallowestCalled(std::string_view name, std::vector<Node*> level) {
  std::vector<Node*> found;
  while (found.empty() && !level.empty()) {
    for (Node* parent : std::exchange(level, {})) {
      for (Node& child : parent->Children()) (child.Name() == name ? found : level).push_back(&child);
    }
  }
  return found;
}

/// Unlike a field's path it never looks outwards by itself, and a name may fit several nodes: all of them move.
std::vector<Node*> FindTargets(Node& root, std::string_view path) {
  std::vector<Node*> nodes{&root};
  // An empty path has no steps and yields the root itself.
  for (const std::string_view step : SplitText(path, "/")) {
    if (step == "..") {
      for (Node*& node : nodes) node = node->Parent();
      // Nodes without a parent drop out, so climbing past the top leads nowhere.
      std::erase(nodes, nullptr);
    } else if (step != ".") {
      nodes = ShallowestCalled(step, std::move(nodes));
    }
  }
  return nodes;
}

}  // namespace

// A Replace property never counts as set elsewhere, so its rest value stays the one taken when
// driving began.
bool Animator::Binding::WasSetElsewhere(const KeyValue& current) const {
  return property->blend != Blend::Replace && current != written;
}

void Animator::Describe(Fields& f) {
  std::string name;
  f.Required("animation", name);
  f("speed", _speed);
  f.Check(_speed >= 0, "the speed must not be negative");
  f.Operation("Play", [this](const std::string& state) { Play(state); });
  f.Operation("SetTrigger", [this](const std::string& trigger) { SetTrigger(trigger); });
  if (!f.IsReading()) return;
  _animation = &Animation::Load(name, f.Input().source);
  Bind(GetNode(), f.Input().source);
}

void Animator::Bind(Node& root, Source source) {
  const auto fail = [source](const Animation::Target& target, std::string_view cause) {
    throw ContentError(target.source,
                       fmt::format("the path '{}' {} (played at {}:{})", target.path, cause, source.file, source.line));
  };

  std::vector<std::vector<Node*>> nodes;
  for (const Animation::Target& target : _animation->targets) {
    if (nodes.emplace_back(FindTargets(root, target.path)).empty() && !target.optional) fail(target, "leads nowhere");
  }
  for (std::size_t i = 0; i < _animation->channels.size(); ++i) {
    const auto [target, property] = _animation->channels[i];
    // The channel's run in the binding table starts here. Channels with 2, 0 and 1 bindings give
    // the starts 0, 2, 2, 3.
    _channelStarts.push_back(static_cast<std::uint32_t>(_bindings.size()));
    for (Node* node : nodes[target]) {
      Object* holder = property->find(*node);
      // "Optional" covers only a path that finds no node; a node that is found must have the
      // property.
      if (!holder) fail(_animation->targets[target], fmt::format("leads to nothing with a {}", property->name));
      _bindings.push_back({property, holder, static_cast<std::uint32_t>(i)});
    }
  }
  // The closing entry gives the last channel an end too, since a run ends where the next one
  // starts.
  _channelStarts.push_back(static_cast<std::uint32_t>(_bindings.size()));
  // Kept in the animation's order, because events refer to calls by index.
  for (const Animation::CallText& call : _animation->calls)
    _calls.push_back(Call::Resolve(root, call.text, call.source));
}

void Animator::Play(std::string_view state) {
  // A state that is still running goes on undisturbed, whereas Restart takes it from the
  // beginning.
  if (IsActiveAndEnabled() && !_finished && StateName() == state) return;
  Restart(state);
}

void Animator::Restart(std::string_view state) { Request(_animation->FindState(state), "state", state); }

void Animator::SetTrigger(std::string_view trigger) {
  // The first state with this trigger wins. A state without one of its own answers to its name.
  const auto found = std::ranges::find(_animation->states, trigger, &State::trigger);
  Request(found == _animation->states.end() ? nullptr : &*found, "trigger", trigger);
}

bool Animator::GetBool(std::string_view parameter) const {
  return std::ranges::find(_trueParameters, parameter) != _trueParameters.end();
}

void Animator::SetBool(std::string_view parameter, bool value) {
  const auto& states = _animation->states;
  if (std::ranges::find(states, parameter, &State::parameter) == states.end()) {
    return Request(nullptr, "parameter", parameter);
  }
  if (GetBool(parameter) == value) return;
  if (value) {
    _trueParameters.emplace_back(parameter);
  } else {
    std::erase(_trueParameters, parameter);
  }
  // The value is kept all the same, and Enabled chooses by it later.
  if (!IsActiveAndEnabled()) return;
  const auto chosen = std::ranges::find_if(
      states, [&](const State& state) { return state.parameter == parameter && state.when == value; });
  // Without a state for this value the first state is entered, for example when only `when` true
  // is covered and the parameter turns false.
  Enter(chosen == states.end() ? states.front() : *chosen);
}

void Animator::Request(const State* state, std::string_view kind, std::string_view name) {
  if (!state) {
    ReportFault(fmt::format("{}: the animation '{}' has no {} '{}'", GetNode().Path(), _animation->name, kind, name));
  } else if (IsActiveAndEnabled()) {
    Enter(*state);
  } else {
    // Only the latest request survives until the animator is enabled.
    _requested = state;
  }
}

void Animator::Enabled() {
  // A waiting request goes before the parameters and is used up.
  if (_requested) return Enter(*std::exchange(_requested, nullptr));
  const auto& states = _animation->states;
  const auto chosen =
      std::ranges::find_if(states, [this](const State& state) { return state.when && GetBool(state.parameter); });
  Enter(chosen == states.end() ? states.front() : *chosen);
}

// All fields are set before Pose, whose setters may run code that looks at this animator or enters
// another state.
void Animator::Enter(const State& state) {
  _state = &state;
  _time = 0;
  _nextEvent = 0;
  _finished = false;
  ++_entries;
  // The flag keeps an animator that is already listed from being added, and so advanced, twice.
  if (!std::exchange(_listed, true)) PerRun<PlayingAnimators>().list.emplace_back(this);
  Pose();
}

void Animator::Advance(float seconds) {
  _time += seconds;
  if (!CallDueEvents()) return;
  if (_state->loop && _time >= _state->length) {
    // With a length of 1 s, a step from 0.9 to 1.2 first calls the events up to the end, then
    // wraps to 0.2 and calls those due by then.
    _time = std::fmod(_time, _state->length);
    _nextEvent = 0;
    if (!CallDueEvents()) return;
  }

  _finished = _time >= _state->length;
  // Held at the end, so the last pose is exactly the final one.
  if (_finished) _time = _state->length;
  PoseTracks();
  // If posing entered another state, Enter has cleared _finished, and that state is not replaced
  // here.
  if (_finished && _state->next && IsActiveAndEnabled()) Enter(_animation->states[*_state->next]);
}

bool Animator::CallDueEvents() {
  const unsigned entry = _entries;
  while (_nextEvent < _state->events.size() && _state->events[_nextEvent].time <= _time) {
    // The index moves on before the call is made, so an Enter within the call can reset it to 0
    // without being overwritten.
    _calls[_state->events[_nextEvent++].call]();
    // False tells Advance to leave the time and pose alone: they now belong to another entry, or
    // the animator is off.
    if (_entries != entry || !IsActiveAndEnabled()) return false;
  }
  return true;
}

// Visits all bindings, so those driven by the previous state but not by this one return to rest.
// PoseTracks can skip them, as they stay at rest while the state lasts.
void Animator::Pose() {
  for (Binding& binding : _bindings) {
    const Keyframes& track = _state->tracks[binding.channel];
    if (track.IsEmpty()) {
      if (binding.driven) ReturnToRest(binding);
    } else if (binding.target) {
      Drive(binding, track.At(_time));
    }
  }
}

void Animator::PoseTracks() {
  // A value that is set may wake a hook that enters another state, which poses itself whole: the rest is its own.
  const State& state = *_state;
  const unsigned entry = _entries;
  for (const std::size_t channel : state.played) {
    // Sampled once for all nodes of the channel.
    const KeyValue value = state.tracks[channel].At(_time);
    for (std::uint32_t i = _channelStarts[channel], end = _channelStarts[channel + 1]; i < end; ++i) {
      if (_entries != entry) return;
      if (_bindings[i].target) Drive(_bindings[i], value);
    }
  }
}

void Animator::Drive(Binding& binding, KeyValue value) {
  const AnimatedProperty& property = *binding.property;
  const KeyValue current = property.get(*binding.target);
  // Rest is taken anew when driving starts or someone else has set the value. For Add, rest 10 and
  // key 5 write 15; if 20 is found next time, it becomes the rest, and key 6 writes 26.
  if (!binding.driven || binding.WasSetElsewhere(current)) binding.rest = current;
  binding.driven = true;

  for (std::size_t i = 0; i < value.size(); ++i) {
    if (property.blend == Blend::Add) value[i] += binding.rest[i];
    if (property.blend == Blend::Multiply) value[i] *= binding.rest[i];
  }
  // Noted before the setter runs, because a hook may drive this binding again, and its newer value
  // must not be overwritten.
  binding.written = value;
  if (value != current) property.set(*binding.target, value);
}

void Animator::ReturnToRest(Binding& binding) {
  // Cleared even if the target is gone or was set elsewhere, so that the next drive takes a fresh
  // rest value.
  binding.driven = false;
  if (!binding.target || binding.WasSetElsewhere(binding.property->get(*binding.target))) return;
  binding.property->set(*binding.target, binding.rest);
}

// Reads the vectors' pointers from the animator, which is why StepAll prefetches the animator
// itself earlier.
void Animator::PrefetchBindings() const {
  Prefetch(_bindings.data(), static_cast<std::ptrdiff_t>(_bindings.size() * sizeof(Binding)));
  Prefetch(_channelStarts.data(), static_cast<std::ptrdiff_t>(_channelStarts.size() * sizeof(std::uint32_t)));
}

void Animator::PrefetchTargets() const {
  // What a pose reads and writes of a node or a component lies in its first two lines.
  for (const Binding& binding : _bindings) binding.target.Prefetch();
}

void Animator::StepAll() {
  auto& list = PerRun<PlayingAnimators>().list;
  const auto isPlaying = [](const Animator& animator) { return animator.IsActiveAndEnabled() && !animator._finished; };
  const float delta = Time::Delta();
  // How far ahead the animators, their bindings and the bound nodes are fetched: each stage reads what the one before
  // asked for, which takes about as long as posing a few animators to arrive.
  constexpr std::size_t kAnimatorsAhead = 12;
  constexpr std::size_t kBindingsAhead = 6;
  constexpr std::size_t kTargetsAhead = 2;
  const auto ahead = [&list](std::size_t i) { return i < list.size() ? list[i].Get() : nullptr; };
  // By index, and only those that are there now: an event may start more.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    // At i = 0 these ask for animator 12, the bindings of animator 6 and the nodes bound by
    // animator 2.
    if (i + kAnimatorsAhead < list.size()) list[i + kAnimatorsAhead].Prefetch();
    if (const Animator* later = ahead(i + kBindingsAhead)) later->PrefetchBindings();
    if (const Animator* later = ahead(i + kTargetsAhead)) later->PrefetchTargets();
    // Fetched from the list each time, since an event that adds an animator may move the list's
    // storage.
    Animator* animator = list[i].Get();
    if (!animator || !isPlaying(*animator)) continue;
    Guard(&animator->GetNode(), [&] { animator->Advance(delta * animator->_speed); });
  }
  // Removal waits until the loop is over, so its indexes hold. Clearing _listed lets a later Enter
  // add the animator again.
  std::erase_if(list, [&](const Ref<Animator>& animator) {
    if (!animator) return true;
    animator->_listed = isPlaying(*animator);
    return !animator->_listed;
  });
}

std::vector<const Node*> Animator::Unfinished() {
  std::vector<const Node*> nodes;
  for (const Ref<Animator>& animator : PerRun<PlayingAnimators>().list) {
    // Looping states are left out, since they never finish by themselves.
    if (animator && animator->IsActiveAndEnabled() && animator->_state && !animator->_state->loop &&
        !animator->_finished) {
      nodes.push_back(&animator->GetNode());
    }
  }
  return nodes;
}

}  // namespace vesk
