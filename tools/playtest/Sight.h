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

  /// One graphic that shows, as a player sees it.
  struct Glimpse {
    const DrawItem* item = nullptr;
    std::size_t index = 0;  ///< In the order of drawing.
    /// Where it is drawn, inside its masks but perhaps past the screen's edge. A text's is where its lines lie.
    Rect rect;
    /// The share of its part on the screen that lies under pictures drawn over it.
    float hiddenShare = 0;
    /// The picture that hides the most of it, and the size of the box around what that one hides.
    const Node* hiddenBy = nullptr;
    Vec2 hiddenExtent;
    /// Under a pop-up's shade or a whole screen, which leave it out of what the player is looking at.
    bool isShaded = false;
  };

  /// A node is visible when a graphic on or under it shows on the screen and is not hidden under pictures drawn over
  /// it. A clear one that takes taps counts.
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
  /// The graphics that show and are not hidden, from back to front.
  std::vector<Glimpse> Glimpses() const;
  /// The share of a rectangle of the screen over a graphic that lies under pictures drawn over it.
  float HiddenShareIn(const Glimpse& glimpse, const Rect& area) const;

  /// Where taps land on the node.
  Rect RectOf(const Node& node) const;
  Vec2 CentreOf(const Node& node) const { return RectOf(node).Centre(); }
  /// What a player sees of the node: a label's lines, or what taps land on, inside the node's masks.
  Rect SeenRectOf(const Node& node) const;
  /// The part of the window that the game shows in and that nothing of the device's covers.
  Rect SafeArea() const;
  /// The size of a text as it shows, in the design's units.
  float DesignSizeOf(const Label& label) const;
  /// The same in pixels.
  float PixelSizeOf(const Label& label) const;

  /// Whether the node is meant for tapping, whether or not it can be tapped now.
  static bool TakesTaps(const Node& node);
  /// What would become of a tap at the node's centre.
  Reach ReachOf(Node& node) const;
  /// The node of the topmost graphic that takes taps at the centre of `node`, or null.
  Node* HitAtCentreOf(const Node& node) const;

 private:
  const std::vector<DrawItem>& Graphics() const;
  /// Of the graphic at this place in `Graphics`, which shows.
  const Glimpse& GlimpseAt(std::size_t index) const;
  /// Those drawn over it that may hide some of a rectangle of the world, from back to front.
  std::vector<const DrawItem*> PicturesOver(std::size_t index, const Rect& shown) const;
  /// Works out how much of a rectangle of the screen the pictures hide.
  void LookUnder(Glimpse& glimpse, const Rect& shown, const std::vector<const DrawItem*>& pictures) const;
  bool IsSeen(std::size_t index) const;
  /// The place in `Graphics` of the first graphic that no shade or whole screen lies over.
  std::size_t FirstUnshaded() const;

  View _view = View::Current();
  /// Listed on first use, as most waiting is for nodes that are not even active.
  mutable std::optional<std::vector<DrawItem>> _graphics;
  /// Each worked out on first use, as it is the slowest part of looking.
  mutable std::vector<std::optional<Glimpse>> _glimpses;
  mutable std::optional<std::size_t> _firstUnshaded;
};

}  // namespace vesk
