/// How a script names a node: by the end of its path of names, in which the names in between may be left out.
/// Siblings that share a name are told apart by their number, from 0: "list/item[2]".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesk {

class Node;

/// The whole path, with numbers where they are needed.
std::string PlayPathOf(const Node& node);

/// The active nodes that fit, parents before children.
std::vector<Node*> ActiveNodesAt(std::string_view path);

}  // namespace vesk
