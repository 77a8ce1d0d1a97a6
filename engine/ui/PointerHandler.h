/// What a component derives from, besides `Component`, to hear of the pointer.
///
/// A press lands on the topmost graphic that takes taps, and is heard by the handlers of the nearest node at or above
/// that graphic that has any. The mouse is treated as a finger: it enters and leaves only while it is held.
#pragma once

#include "engine/core/Geometry.h"

namespace vesk {

class Node;

struct PointerEvent {
  /// Keeps a click from going on to the handlers of the nodes above.
  void Use() { used = true; }

  Vec2 position;  ///< In the world.
  Vec2 delta;     ///< Of a drag, since its last event, in world units.
  bool used = false;
};

class PointerHandler {
 public:
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
  virtual void OnPointerDown(PointerEvent&) {}
  /// Follows every `OnPointerDown`, also when the press turns into a drag or the handler has been disabled since.
  virtual void OnPointerUp(PointerEvent&) {}
  /// Pressed and released on this node, with no drag in between.
  virtual void OnPointerClick(PointerEvent&) {}

  /// False while a tap would do nothing.
  virtual bool Interactable() const { return true; }

 protected:
  ~PointerHandler() = default;
};

/// Takes over a press on or under its node once the pointer has moved some way, and hears the wheel there.
class DragHandler {
 public:
  /// Asked when a press has travelled far enough to be a drag. On a refusal the handlers above are asked.
  virtual bool WantsDrag(Vec2 /*travel*/) const { return true; }

  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  /// Notches are positive away from the player.
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

/// Lets taps land on a node: on its graphic, or on a clear one that is added where it has none.
void EnsureTapArea(Node& node);

}  // namespace vesk
