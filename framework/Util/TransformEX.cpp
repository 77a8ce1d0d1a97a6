/*
 * Sets a layer on a node and then, by recursion, on its descendants. The overload that takes a
 * name turns it into its index in a fixed list and hands over to the numeric one.
 */
#include "framework/Util/TransformEX.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/scene/Node.h"

namespace vesk {

void TransformEX::ChangeLayerRecursively(Node& node, int layer) {
  node.SetLayer(layer);
  for (Node& child : node.Children()) ChangeLayerRecursively(child, layer);
}

void TransformEX::ChangeLayerRecursively(Node& node, std::string_view layerName) {
  static constexpr std::array<std::string_view, 2> kLayers = {"Default", "UI"};
  const auto found = std::ranges::find(kLayers, layerName);
  if (found == kLayers.end()) throw std::invalid_argument("No layer is named " + std::string(layerName));
  // The position is the layer number: "UI" sits at index 1, so the tree goes to layer 1.
  // Reordering the list would renumber the layers.
  ChangeLayerRecursively(node, static_cast<int>(found - kLayers.begin()));
}

}  // namespace vesk
