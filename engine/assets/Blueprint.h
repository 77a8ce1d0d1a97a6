/// A node as its XML describes it, with templates, parameters, styles and overrides worked in. It is kept, so that
/// making many copies reads no file again.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Data.h"

namespace vesk {

class Node;

struct Blueprint {
  std::string_view Name() const { return properties.TextOf("name"); }
  std::vector<Blueprint>& Children() { return children; }

  /// Makes the nodes and components and wires every field. Nothing wakes: the tree is in no scene yet.
  std::unique_ptr<Node> Build() const;

  Data properties;
  /// One element each, named for its class.
  std::vector<Data> components;
  std::vector<Blueprint> children;
  /// Where the children of a node that uses this template go.
  bool isSlot = false;
};

}  // namespace vesk
