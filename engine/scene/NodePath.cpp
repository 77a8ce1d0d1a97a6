/*
 * Follows a path one step at a time and gives up at the first that leads nowhere.
 */
#include "engine/scene/NodePath.h"

#include "engine/core/SplitText.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

Node* FindOutwards(Node& from, std::string_view name) {
  for (Node* scope = &from; scope; scope = scope->Parent()) {
    // What lies below a scope wins over the scope itself, should both have the name.
    if (Node* found = FindShallowest(*scope, name)) return found;
    if (scope->Name() == name) return scope;
  }
  return nullptr;
}

}  // namespace

Node* FindNode(Node& from, std::string_view path) {
  Node* node = &from;
  bool isFirst = true;
  for (const std::string_view step : SplitText(path, "/")) {
    if (step == "..") {
      node = node->Parent();
    } else if (step != ".") {
      node = isFirst ? FindOutwards(*node, step) : FindShallowest(*node, step);
    }
    if (!node) return nullptr;
    // Any first step counts, so `./a` looks only below the node.
    isFirst = false;
  }
  return node;
}

}  // namespace vesk
