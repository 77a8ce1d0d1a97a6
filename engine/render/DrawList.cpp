/*
 * Walks the scene from its root and lists the graphics from back to front, each with the draw
 * state gathered on the way down. A node's visuals amend its copy of the state, its graphics are
 * listed with the result, and its children follow in sibling order. A last stable sort by canvas
 * order moves whole sheets. The tap search reads the same list backwards, so that what is drawn
 * last is asked first.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Graphic.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"

namespace vesk {
namespace {

template <class Function>
void ForEachVisual(const Node& node, Function function) {
  for (Component& component : node.Components()) {
    if (Visual* visual = component.IsActiveAndEnabled() ? component.AsVisual() : nullptr) function(*visual);
  }
}

// Lower in the world is nearer and drawn later: y 2 gives -2, which sorts before the 1 of y -1.
float NearnessOf(const Node& node) {
  const SortingGroup* group = node.Find<SortingGroup>();
  return -(group ? group->Footing() : node).WorldPosition().y;
}

class Collector {
 public:
  explicit Collector(std::vector<DrawItem>& items) : _items(items) {}

  // `state` is a copy, so amendments reach the node's subtree but not its siblings.
  void Collect(const Node& node, DrawState state) {
    bool sortsByY = false;
    ForEachVisual(node, [&](const Visual& visual) {
      visual.Amend(state);
      sortsByY |= visual.SortsChildrenByY();
    });
    // A second pass, so that a graphic also gets the amendments of visuals listed after it on its
    // node.
    ForEachVisual(node, [&](Visual& visual) {
      if (Graphic* graphic = visual.AsGraphic()) _items.push_back({graphic, state});
    });

    const std::size_t first = _waiting.size();
    QueueChildren(node, sortsByY);
    // Goes by index because the recursion grows `_waiting` and may move its contents; the shrink
    // afterwards restores the caller's range.
    for (std::size_t i = first, end = _waiting.size(); i < end; ++i) Collect(*_waiting[i].node, state);
    _waiting.resize(first);
  }

 private:
  struct Sibling {
    bool operator<(const Sibling& other) const {
      return std::tie(order, nearness) < std::tie(other.order, other.nearness);
    }

    const Node* node;
    int order;
    float nearness;
  };

  void QueueChildren(const Node& node, bool sortsByY) {
    const std::size_t count = _waiting.size();
    for (const Node& child : node.Children()) {
      if (!child.IsActiveInTree()) continue;
      Sibling sibling{&child, 0, sortsByY ? NearnessOf(child) : 0};
      ForEachVisual(child, [&](const Visual& visual) { sibling.order += visual.SiblingOrder(); });
      _waiting.push_back(sibling);
    }
    const auto first = _waiting.begin() + count;
    if (!std::is_sorted(first, _waiting.end())) std::stable_sort(first, _waiting.end());
  }

  std::vector<DrawItem>& _items;
  /// The children of every node on the way down, so that no level needs a list of its own.
  std::vector<Sibling> _waiting;
};

}  // namespace

bool DrawItem::Covers(Vec2 point) const {
  const Transform& toWorld = graphic->GetNode().WorldTransform();
  // A node scaled to nothing has no inverse, so this is tested before one is taken.
  return state.clip.Contains(point) && toWorld.Determinant() != 0 &&
         graphic->LocalBounds().Contains(toWorld.Inverse().Apply(point));
}

bool DrawItem::TakesTaps() const { return state.takesTaps && graphic->TakesTaps(); }

std::vector<DrawItem> ListGraphics(const View& view) {
  std::vector<DrawItem> items;
  Collector(items).Collect(World::Get().Root(), {.clip = view.WorldRect()});
  const auto orderOf = [](const DrawItem& item) { return item.state.canvasOrder; };
  if (!std::ranges::is_sorted(items, {}, orderOf)) std::ranges::stable_sort(items, {}, orderOf);
  return items;
}

Graphic* TapTargetAt(const View& view, Vec2 point) { return TapTargetAmong(ListGraphics(view), point); }

Graphic* TapTargetAmong(const std::vector<DrawItem>& items, Vec2 point) {
  const auto topmost = std::find_if(items.rbegin(), items.rend(),
                                    [point](const DrawItem& item) { return item.TakesTaps() && item.Covers(point); });
  return topmost == items.rend() ? nullptr : topmost->graphic;
}

}  // namespace vesk
