/// Reads the attributes of a `<node>` element: its name, state and place.
#pragma once

#include <memory>

namespace vesk {

class Node;
struct Data;

std::unique_ptr<Node> MakeNode(const Data& properties);

}  // namespace vesk
