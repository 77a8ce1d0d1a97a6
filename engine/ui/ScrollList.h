/// Shows a longer content node through its own rectangle, and moves it by drag, inertia and wheel.
#pragma once

#include "engine/render/Mask.h"
#include "engine/ui/PointerHandler.h"

namespace vesk {

/// The content is a child. Along the list it is hung from the top (or left) edge, whatever its anchor says.
class ScrollList : public Mask, public DragHandler {
 public:
  void Describe(Fields& f) override;

  Node& Content() const { return *_content; }

  /// How much of the content lies before the start of the window, in local units.
  float Offset() const;
  float MaxOffset() const;
  /// Stops any glide, and stays within the content.
  void SetOffset(float offset);
  /// Brings a node of the content as near to the middle as the ends allow.
  void ScrollTo(const Node& item);

 private:
  void Woke() override;
  void Disabled() override;
  void LateStep() override;

  bool WantsDrag(Vec2 travel) const override;
  void OnBeginDrag(PointerEvent&) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override { _isDragging = false; }
  void OnWheel(float notches) override;

  /// The offset that moving the content by a local vector adds.
  float OffsetOf(Vec2 shift) const { return _isHorizontal ? -shift.x : shift.y; }
  /// How far the content is pulled past an end: negative at the start.
  float Overshoot() const;
  void MoveTo(float offset);
  void ArrangeContent();
  void Glide(float seconds);

  Ref<Node> _content;
  bool _isHorizontal = false;

  bool _isDragging = false;
  float _draggedThisFrame = 0;
  float _velocity = 0;
};

}  // namespace vesk
