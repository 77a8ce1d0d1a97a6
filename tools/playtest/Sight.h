/// What a player can see and tap at one moment. It must not be kept over a frame. Places are the window's pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace vesk {

class Label;

class Sight {
 public:
  enum class Reach { Tappable, Disabled, Covered, NothingToTap };

  /// A node is visible when a graphic on or under it shows on the screen. A clear one that takes taps counts.
  bool IsVisible(const Node& node) const;
  std::vector<Node*> FindAll(std::string_view path) const;
  /// Null unless the path fits just one visible node.
  Node* Find(std::string_view path) const;
  /// As `Find`, but a `PlayError` says why there is none.
  Node& Get(std::string_view path) const;

  /// The visible labels and the visible nodes that answer taps, from back to front.
  std::vector<Node*> LabelsAndTargets() const;
  /// The nodes that answer a tap at their centre now.
  std::vector<Node*> TappableNodes() const;
  /// The texts of the visible labels on or under a node.
  std::vector<std::string> TextsOf(const Node& node) const;
  /// The keys of the open pop-ups, oldest first.
  std::vector<std::string> OpenPopUps() const;

  Rect RectOf(const Node& node) const;
  Vec2 CentreOf(const Node& node) const { return RectOf(node).Centre(); }

  /// Whether the node is meant for tapping, whether or not it can be tapped now.
  static bool TakesTaps(const Node& node);
  /// What would become of a tap at the node's centre.
  Reach ReachOf(Node& node) const;
  /// The node of the topmost graphic that takes taps at the centre of `node`, or null.
  Node* HitAtCentreOf(const Node& node) const;

 private:
  const std::vector<DrawItem>& Graphics() const;

  View _view = View::Current();
  /// Listed on first use, as most waiting is for nodes that are not even active.
  mutable std::optional<std::vector<DrawItem>> _graphics;
};

}  // namespace vesk
