/*
 * Translates between nodes and the paths that scripts use. `PlayPathOf` climbs from a node to the
 * root, and `ActiveNodesAt` searches down from the root. Both take their numbers from
 * `NumberedName`, so a path given out by one means the same to the other.
 */
#include "tools/playtest/PlayPath.h"

#include <span>

#include "engine/core/SplitText.h"
#include "engine/scene/World.h"

namespace vesk {
namespace {

using Steps = std::span<const std::string_view>;

// Counts the earlier siblings of the same name, so the third `item` is `item[2]`. Inactive ones
// count as well, which keeps numbers steady when a sibling is hidden. The node must have a parent.
std::string NumberedName(const Node& node) {
  int number = 0;
  for (const Node& sibling : node.Parent()->Children()) {
    if (&sibling == &node) break;
    number += sibling.Name() == node.Name();
  }
  return node.Name() + '[' + std::to_string(number) + ']';
}

bool HasNamesake(const Node& node) {
  for (const Node& sibling : node.Parent()->Children()) {
    if (&sibling != &node && sibling.Name() == node.Name()) return true;
  }
  return false;
}

// A bare name fits every namesake. The two cheap tests spare most nodes the count of their
// siblings.
bool IsCalled(const Node& node, std::string_view step) {
  return step == node.Name() || (step.ends_with(']') && step.starts_with(node.Name()) && step == NumberedName(node));
}

// `list/item` finds `screen/list/content/item`: `list` uses up the first step, and `content` fits
// nothing and passes the rest on. `steps` must not be empty, and the last step is kept, so nodes
// of that name below a match are found too.
void Collect(const Node& parent, Steps steps, std::vector<Node*>& found) {
  for (Node& child : parent.Children()) {
    if (!child.IsActiveInTree()) continue;
    const bool fits = IsCalled(child, steps.front());
    const bool isLastStep = steps.size() == 1;
    if (fits && isLastStep) found.push_back(&child);
    Collect(child, fits && !isLastStep ? steps.subspan(1) : steps, found);
  }
}

}  // namespace

std::string PlayPathOf(const Node& node) {
  const Node* parent = node.Parent();
  // The root yields an empty path, so its name appears in none.
  if (!parent) return {};
  const std::string step = HasNamesake(node) ? NumberedName(node) : node.Name();
  const std::string above = PlayPathOf(*parent);
  return above.empty() ? step : above + '/' + step;
}

std::vector<Node*> ActiveNodesAt(std::string_view path) {
  const std::vector<std::string_view> steps = SplitText(path, "/");
  std::vector<Node*> found;
  if (!steps.empty()) Collect(World::Get().Root(), steps, found);
  return found;
}

}  // namespace vesk
