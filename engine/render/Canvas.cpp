/*
 * Fits an outermost canvas to the view at each step, and gives drawing its sorting order. A nested
 * canvas affects the order only if it overrides it.
 */
#include "engine/render/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"

namespace vesk {

void Canvas::Describe(Fields& f) {
  f("order", _sortingOrder);
  // Giving an order implies overriding, unless the field read next says otherwise.
  if (f.IsReading()) _overrideSorting = f.Input().Find("order") != nullptr;
  f("overrideSorting", _overrideSorting);
}

void Canvas::Enabled() {
  const Node* parent = GetNode().Parent();
  // The search starts at the parent, since from this node it would find this very canvas.
  _isRoot = !parent || !parent->FindAbove<Canvas>();
  if (!_isRoot) return;
  GetNode().SetScale(Vec2{1, 1} / kDesignUnitsPerWorldUnit);
  FitToView();
}

void Canvas::Step() {
  if (_isRoot) FitToView();
}

void Canvas::Amend(DrawState& state) const {
  if (_isRoot || _overrideSorting) state.canvasOrder = _sortingOrder;
}

int SheetOrderOf(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    const Canvas* canvas = at->Find<Canvas>();
    // A nested canvas that does not override is passed over, and the next one above decides.
    if (canvas && (canvas->IsRoot() || canvas->OverrideSorting())) return canvas->SortingOrder();
  }
  return 0;
}

void Canvas::FitToView() {
  const Vec2 size = View::Current().DesignSize();
  if (GetNode().Size() != size) GetNode().SetSize(size);
}

}  // namespace vesk
