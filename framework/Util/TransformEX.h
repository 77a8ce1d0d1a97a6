/// Puts a node and all below it on one layer.
#pragma once

#include <string_view>

namespace vesk {

class Node;

namespace TransformEX {

void ChangeLayerRecursively(Node& node, int layer);
/// The layers are "Default" and "UI"; any other name throws.
void ChangeLayerRecursively(Node& node, std::string_view layerName);

}  // namespace TransformEX
}  // namespace vesk
