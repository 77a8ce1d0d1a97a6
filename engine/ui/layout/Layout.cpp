#include "engine/ui/layout/Layout.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace vesk {
namespace {

/// A size that comes back from a rectangle has been rounded, and must not count as a new one.
constexpr float kSizeTolerance = 0.01F;

Layout* EnabledLayoutOn(const Node* node) {
  Layout* layout = node ? node->Find<Layout>() : nullptr;
  return layout && layout->IsEnabled() ? layout : nullptr;
}

void FitToContent(Node& item) {
  if (Layout* layout = EnabledLayoutOn(&item)) layout->Arrange();
  if (Label* label = item.Find<Label>()) label->FitToText();
}

}  // namespace

bool Layout::Extent::operator==(const Extent&) const = default;

void Layout::ArrangeAround(const Node& node) {
  const Node* outermost = &node;
  while (EnabledLayoutOn(outermost->Parent())) outermost = outermost->Parent();
  if (Layout* layout = EnabledLayoutOn(outermost)) layout->Arrange();
}

void Layout::Describe(Fields& f) {
  f("align", _alignment);
  f("fit", _fit);

  // Left, top, right, bottom; a shorter list repeats.
  std::vector<float> padding;
  f("padding", padding);
  f.Check(padding.size() <= 2 || padding.size() == 4, "a padding has one, two or four numbers");
  if (padding.empty()) return;
  const auto side = [&padding](std::size_t index) { return padding[index % padding.size()]; };
  _padding = {{side(0), side(3)}, {side(2), side(1)}};
}

void Layout::Arrange() {
  // Twice, since the width that an item is given decides how high its own content is.
  const Items items = ListItems();
  for (int pass = 0; pass < 2; ++pass) {
    for (Node* item : items) FitToContent(*item);
    FitAndPlace(items);
  }
  ListExtents(_arranged);
}

void Layout::Put(Node& item, const Rect& rect) {
  if (Distance(item.Size(), rect.Size()) > kSizeTolerance) item.SetSize(rect.Size());
  item.SetLocalPosition(rect.min + rect.Size() * item.GetPlacement().pivot);
}

void Layout::LateStep() {
  ListExtents(_current);
  if (_current == _arranged) return;
  // First by itself, as the layout above may be told to ignore it.
  Arrange();
  if (_fit) ArrangeAround(GetNode());
}

Layout::Items Layout::ListItems() const {
  Items items;
  for (Node& child : GetNode().Children()) {
    const LayoutItem* settings = child.Find<LayoutItem>();
    if (child.IsActive() && !child.IsDestroying() && !(settings && settings->IsIgnored())) items.push_back(&child);
  }
  return items;
}

Rect Layout::Room() const {
  const Rect rect = GetNode().LocalRect();
  return {rect.min + _padding.min, rect.max - _padding.max};
}

void Layout::FitAndPlace(const Items& items) {
  _fit.Resize(GetNode(), Measure(items, Room().Size()) + _padding.min + _padding.max);
  Place(items, Room());
}

void Layout::ListExtents(std::vector<Extent>& extents) const {
  extents.assign(1, {&GetNode(), GetNode().Size()});
  for (const Node& child : GetNode().Children()) {
    if (child.IsActiveInTree()) extents.push_back({&child, child.Size()});
  }
}

void LayoutItem::Describe(Fields& f) {
  f("ignore", _isIgnored);
  f("grow", _grow);
}

}  // namespace vesk
