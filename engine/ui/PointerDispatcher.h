/// Follows one press from down to up, and tells the handlers that it concerns. Positions are in the world.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vesk {

class Component;
class Node;

class PointerDispatcher {
 public:
  /// The node whose handlers hear a press on `hit`: itself or the nearest above it that has any. Null if none has.
  static Node* ReceiverOf(Node* hit);

  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  /// Ends the press, if there is one, without a click.
  void Cancel();

  static void Wheel(Vec2 position, float notches);

 private:
  void SetInside(bool inside);
  void LetGo();
  void BeginDragIfWanted();
  void Click(Node& receiver) const;

  Vec2 _start;
  Vec2 _position;
  Ref<Node> _hit;
  Ref<Node> _receiver;
  std::vector<Ref<Component>> _pressed;
  bool _isInside = false;
  Ref<Component> _dragged;
};

}  // namespace vesk
