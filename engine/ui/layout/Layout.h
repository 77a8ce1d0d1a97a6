/// The base of the components that place their node's active children, and may size the node to hold them.
/// A layout arranges itself late in any frame in which a child came, went or changed size. Scale is not looked at.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace vesk {

class Layout : public Component {
 public:
  /// Arranges the layouts whose content has changed with the size of `node`.
  static void ArrangeAround(const Node& node);

  void Describe(Fields& f) override;

  /// Arranges now, nested layouts too, for code that needs the new places at once.
  void Arrange();

 protected:
  using Items = std::vector<Node*>;

  static void Put(Node& item, const Rect& rect);

  Alignment _alignment;
  ContentFit _fit;

 private:
  struct Padding {
    Vec2 min;  ///< Left and bottom.
    Vec2 max;  ///< Right and top.
  };

  struct Extent {
    bool operator==(const Extent&) const;

    Ref<const Node> node;
    Vec2 size;
  };

  /// The room that the items need, given the room that there is.
  virtual Vec2 Measure(const Items& items, Vec2 room) const = 0;
  virtual void Place(const Items& items, const Rect& room) const = 0;

  void LateStep() override;

  Items ListItems() const;
  Rect Room() const;
  void FitAndPlace(const Items& items);
  void ListExtents(std::vector<Extent>& extents) const;

  Padding _padding;
  /// Of the node and its active children: when last arranged, and now.
  std::vector<Extent> _arranged;
  std::vector<Extent> _current;
};

/// Tells the layout of its node's parent how to treat the node.
class LayoutItem : public Component {
 public:
  void Describe(Fields& f) override;

  /// The node keeps its own place and takes no room.
  bool IsIgnored() const { return _isIgnored; }
  /// Its weight when a row or column shares out the room that is left.
  float Grow() const { return _grow; }

 private:
  bool _isIgnored = false;
  float _grow = 0;
};

}  // namespace vesk
