/// An operation whose argument is read as a field is, so that a wrong one is a load error and not a fault in play:
/// `f.Operation("PlaySE", Taking<SoundName>([this](const std::string& name) { ... }))`.
#pragma once

#include <string>
#include <utility>

#include "engine/assets/Fields.h"

namespace vesk {

struct CheckedOperation {
  void operator()(const std::string& argument) const { action(argument); }

  Fields::Action action;
  /// Throws a `ContentError` for an argument that does not read.
  void (*check)(const Data& argument);
};

template <class Argument>
CheckedOperation Taking(Fields::Action action) {
  const auto check = [](const Data& argument) {
    Argument value{};
    ReadContent(argument, value);
  };
  return {std::move(action), check};
}

}  // namespace vesk
