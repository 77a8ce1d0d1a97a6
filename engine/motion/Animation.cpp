/*
 * Turns animation files into Animation objects and keeps each under its name, so that later loads
 * return the same object. Load splices in the included files and passes the elements to
 * AnimationReader, which goes over them twice. The first pass fills the states and grows the
 * target, channel and call tables they share; the second gives the states equal track counts and
 * resolves the names of next states, which may stand further down. Links between the tables are
 * indexes, because the tables grow while they are read. An exception on the way leaves the cache
 * unchanged.
 */
#include "engine/motion/Animation.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Fields.h"
#include "engine/motion/AnimatedProperty.h"

namespace vesk {
namespace {

// A map keeps its elements in place as others are added, so the references that Load returns stay
// valid. The transparent comparison lets a string_view be looked up directly.
struct LoadedAnimations {
  std::map<std::string, Animation, std::less<>> byName;
};

/// A field that is read later, once the fields beside it are known.
struct Deferred {
  // Points into the Data being read, so it must not outlive that. Null means the field was not
  // there.
  const Data* data = nullptr;
};

void Visit(Fields& f, Deferred& deferred) { deferred.data = &f.Input(); }

Data ReadFile(std::string_view name, Source wantedBy) {
  return ContentFiles::Get().ReadXml(fmt::format("animations/{}.xml", name), wantedBy);
}

/// Puts the states of another file in the place of each `<include>`. That file may include no further.
Data WithIncludes(Data root) {
  // The exchange empties the list, so it can be refilled while the old one is walked. With b and c
  // in the included file, a, include, d becomes a, b, c, d.
  for (Data& element : std::exchange(root.items, {})) {
    if (element.name == "include") {
      Data included = ReadFile(element.TextOf("animation"), element.source);
      std::ranges::move(included.items, std::back_inserter(root.items));
    } else {
      root.items.push_back(std::move(element));
    }
  }
  return root;
}

class AnimationReader {
 public:
  Animation Read(std::string_view name, const Data& root) {
    _animation.name = name;
    for (const Data& element : root.items) {
      // An include within an included file also ends here, since it was left unexpanded.
      if (element.name != "state") throw ContentError(element.source, "expected a <state>");
      ReadState(element);
    }
    if (_animation.states.empty()) throw ContentError(root.source, "an animation needs a state");
    // Each element has added exactly one state, in order, so both lists share their indexes.
    for (std::size_t i = 0; i < root.items.size(); ++i) LinkState(_animation.states[i], root.items[i]);
    return std::move(_animation);
  }

 private:
  void ReadState(const Data& element) {
    Animation::State state;
    // Tracks and events come first because they stretch the length: a track ending at 0.5 and an
    // event at 0.8 give 0.8. A length attribute read afterwards replaces that, and may cut tracks
    // short but not events.
    for (const Data& child : element.items) {
      if (child.name == "track") ReadTrack(state, child);
      if (child.name == "event") ReadEvent(state, child);
    }
    // Stable, so events at the same time are called in the order they were written.
    std::ranges::stable_sort(state.events, {}, &Animation::Event::time);

    // The copy leaves out the children read above, and "next", which LinkState takes from the
    // original element.
    Data attributes = element;
    std::erase_if(attributes.items,
                  [](const Data& item) { return item.name == "track" || item.name == "event" || item.name == "next"; });
    Fields f = Fields::ForContent(attributes);
    f.Required("name", state.name);
    state.trigger = state.name;
    f("trigger", state.trigger);
    f("when", state.parameter);
    f("length", state.length);
    f("loop", state.loop);
    f.EndRecord();
    // The state is not in the list yet, so it cannot find itself.
    f.Check(!_animation.FindState(state.name), "another state has this name");
    // A length of 0 makes a still pose. A loop needs more, because Animator::Advance wraps the
    // time with fmod by this length.
    f.Check(state.length > 0 || (state.length == 0 && !state.loop), "the length must be above 0");
    f.Check(state.events.empty() || state.events.back().time <= state.length, "an event lies past the end");

    // "!grounded" becomes the parameter "grounded" with `when` false.
    state.when = !state.parameter.starts_with('!');
    if (!state.when) state.parameter.erase(0, 1);
    _animation.states.push_back(std::move(state));
  }

  void ReadTrack(Animation::State& state, const Data& element) {
    Fields f = Fields::ForContent(element);
    Animation::Target target{.source = element.source};
    Ease ease = Ease::InOutSine;
    f("path", target.path);
    f("optional", target.optional);
    f("ease", ease);
    const std::size_t targetIndex = AddTarget(target);

    for (const AnimatedProperty& property : AnimatedProperty::All()) {
      // One track may drive several properties, each through a channel of its own.
      Deferred keys;
      f(property.name, keys);
      if (!keys.data) continue;
      const std::size_t channel = AddChannel({targetIndex, &property});
      // Earlier states may now have fewer tracks than there are channels; LinkState evens that
      // out.
      state.tracks.resize(_animation.channels.size());
      f.Check(state.tracks[channel].IsEmpty(), fmt::format("the state drives this {} twice", property.name));
      // Switch values have no in-between: halfway from sprite 2 to sprite 6 would be index 4, an
      // unrelated sprite. They step, whatever the track's ease.
      const bool switches = property.blend == AnimatedProperty::Blend::Switch;
      state.tracks[channel] = Keyframes::Read(*keys.data, switches ? Ease::Step : ease, property.read);
      state.length = std::max(state.length, state.tracks[channel].EndTime());
    }
    f.EndRecord();
  }

  void ReadEvent(Animation::State& state, const Data& element) {
    Fields f = Fields::ForContent(element);
    // This index is that of the call pushed at the end of this method, so no other call may be
    // added before it.
    Animation::Event event{.call = _animation.calls.size()};
    Animation::CallText call{.source = element.source};
    f("at", event.time);
    f.Required("call", call.text);
    f.EndRecord();
    state.events.push_back(event);
    state.length = std::max(state.length, event.time);
    _animation.calls.push_back(std::move(call));
  }

  /// What can be settled only when all states have been read.
  void LinkState(Animation::State& state, const Data& element) const {
    // With equal sizes, any channel index is valid in any state's tracks.
    state.tracks.resize(_animation.channels.size());
    for (std::size_t channel = 0; channel < state.tracks.size(); ++channel) {
      if (!state.tracks[channel].IsEmpty()) state.played.push_back(channel);
    }
    const std::string_view nextName = element.TextOf("next");
    if (nextName.empty()) return;
    const Animation::State* next = _animation.FindState(nextName);
    if (!next) throw ContentError(element.source, fmt::format("there is no state '{}'", nextName));
    if (state.loop) throw ContentError(element.source, "a state that loops has no next state");
    // The list of states is complete by now, and an index stays right when the animation is moved
    // out of the reader.
    state.next = next - _animation.states.data();
  }

  /// A path is optional everywhere once one track says so.
  std::size_t AddTarget(const Animation::Target& target) {
    auto& targets = _animation.targets;
    auto found = std::ranges::find(targets, target.path, &Animation::Target::path);
    if (found == targets.end()) found = targets.insert(found, target);
    // The first track with this path supplies the source that errors name; later ones can only
    // make it optional.
    found->optional |= target.optional;
    return found - targets.begin();
  }

  std::size_t AddChannel(Animation::Channel channel) {
    auto& channels = _animation.channels;
    auto found = std::ranges::find(channels, channel);
    if (found == channels.end()) found = channels.insert(found, channel);
    return found - channels.begin();
  }

  Animation _animation;
};

}  // namespace

const Animation& Animation::Load(std::string_view name, Source wantedBy) {
  auto& loaded = PerRun<LoadedAnimations>().byName;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const Data root = WithIncludes(ReadFile(name, wantedBy));
  return loaded.emplace(name, AnimationReader().Read(name, root)).first->second;
}

void Animation::CheckAll(ContentCheck& check) {
  // This covers the files alone. Paths and calls are resolved against nodes in Animator::Bind.
  for (const std::string& name : ContentFiles::Get().List("animations", ".xml")) check.Try([&name] { Load(name); });
}

const Animation::State* Animation::FindState(std::string_view stateName) const {
  const auto found = std::ranges::find(states, stateName, &State::name);
  return found == states.end() ? nullptr : &*found;
}

}  // namespace vesk
