/// Operations that content wires to a button or an animation event: "Close", "../door:Open", "PlaySE(hit); Hide".
/// Before the colon stands a node's path (its own if left out); the first component there to offer the name is called.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"

namespace vesk {

class Component;
class Fields;
class Node;

class Call {
 public:
  /// A path or a name that leads nowhere is a `ContentError` at `source`.
  static Call Resolve(Node& from, std::string_view text, Source source);

  /// An operation that was written without an argument is given `value`. Destroyed components are skipped.
  void operator()(const std::string& value = {}) const;
  explicit operator bool() const { return !_targets.empty(); }

 private:
  struct Target {
    Ref<Component> component;
    std::function<void(const std::string&)> action;
    std::string argument;
  };

  static Target ResolveOne(Node& from, std::string_view text, Source source);

  std::vector<Target> _targets;
};

void Visit(Fields& f, Call& call);

}  // namespace vesk
