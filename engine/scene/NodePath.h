/// The paths by which content names a node.
///
/// "." is the node itself and ".." its parent. A name is the shallowest descendant so called, so the names in between
/// may be left out. A path that begins with a name looks for it below the node, then below its parent, and so on up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace vesk {

class Node;

/// Null where the path leads nowhere. Throws `DataError` where a name fits two nodes equally well.
Node* FindNode(Node& from, std::string_view path);

/// One step of a path, for any tree whose nodes have `Name()` and `Children()`.
template <class Tree>
Tree* FindShallowest(Tree& from, std::string_view name) {
  for (std::vector<Tree*> level{&from}; !level.empty();) {
    std::vector<Tree*> next;
    Tree* found = nullptr;
    for (Tree* parent : level) {
      for (Tree& child : parent->Children()) {
        next.push_back(&child);
        if (child.Name() != name) continue;
        if (found) throw DataError("more than one node is called '" + std::string(name) + "'");
        found = &child;
      }
    }
    if (found) return found;
    level = std::move(next);
  }
  return nullptr;
}

}  // namespace vesk
