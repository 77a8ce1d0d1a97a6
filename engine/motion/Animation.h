/// A file under `content/animations/`: the states of an animator, each a keyframed clip. It is read once a run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/motion/Keyframes.h"

namespace vesk {

class ContentCheck;
struct AnimatedProperty;

struct Animation {
  /// The nodes that tracks name by one path.
  struct Target {
    std::string path;
    bool optional = false;
    Source source;
  };

  /// One property of one target, which any number of states may drive.
  struct Channel {
    bool operator==(const Channel&) const = default;

    std::size_t target = 0;
    const AnimatedProperty* property = nullptr;
  };

  struct CallText {
    std::string text;
    Source source;
  };

  struct Event {
    float time = 0;
    std::size_t call = 0;
  };

  struct State {
    std::string name;
    std::string trigger;
    /// The state is entered when this bool parameter takes the value `when`.
    std::string parameter;
    bool when = true;
    float length = 0;
    bool loop = false;
    std::optional<std::size_t> next;
    /// By channel; empty for those that the state leaves at rest.
    std::vector<Keyframes> tracks;
    /// The channels whose tracks are not empty, in order.
    std::vector<std::size_t> played;
    /// In order of time.
    std::vector<Event> events;
  };

  static const Animation& Load(std::string_view name, Source wantedBy = {});
  static void CheckAll(ContentCheck& check);

  const State* FindState(std::string_view stateName) const;

  std::string name;
  std::vector<Target> targets;
  std::vector<Channel> channels;
  std::vector<CallText> calls;
  /// Never empty.
  std::vector<State> states;
};

}  // namespace vesk
