/*
 * Carries one press through its life: Press finds the receiver and its handlers, Move tracks
 * whether the pointer is still on it or turns the press into a drag, and Release ends either, with
 * a click if neither a drag nor an exit came between. A press and a drag exclude each other, as
 * LetGo clears the press before a drag is set. Handlers are held by Ref and checked before each
 * call, because any hook may destroy others.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/View.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"

namespace vesk {
namespace {

/// A finger that taps is never quite still.
constexpr float kDragThreshold = 24 / kDesignUnitsPerWorldUnit;

Node* NodeAt(Vec2 position) {
  const Graphic* graphic = TapTargetAt(View::Current(), position);
  return graphic ? &graphic->GetNode() : nullptr;
}

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Node& node) {
  std::vector<Ref<Component>> handlers;
  for (Component& component : node.Components()) {
    // Filtered at the time of asking. The list is a copy, so hooks may change the node's
    // components while it is walked.
    if (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component)) handlers.emplace_back(component);
  }
  return handlers;
}

template <class Handler, class Argument>
void Tell(const Ref<Component>& component, void (Handler::*hook)(Argument), std::type_identity_t<Argument> argument) {
  // Being disabled is no obstacle here, which is how a handler disabled during a press still hears
  // its end.
  if (!component || component->IsDestroying()) return;
  Guard(&component->GetNode(), [&] { (dynamic_cast<Handler&>(*component).*hook)(argument); });
}

void TellAll(const std::vector<Ref<Component>>& components, void (PointerHandler::*hook)(PointerEvent&),
             Vec2 position) {
  PointerEvent event{position};
  for (const Ref<Component>& component : components) Tell(component, hook, event);
}

}  // namespace

Node* PointerDispatcher::ReceiverOf(Node* hit) {
  while (hit && HandlersOn<PointerHandler>(*hit).empty()) hit = hit->Parent();
  return hit;
}

void PointerDispatcher::Press(Vec2 position) {
  // A press that has not ended yet is closed first, so each down gets its up.
  Cancel();
  _start = _position = position;
  _hit = NodeAt(position);
  _receiver = ReceiverOf(_hit.Get());
  if (!_receiver) return;

  _pressed = HandlersOn<PointerHandler>(*_receiver);
  SetInside(true);
  TellAll(_pressed, &PointerHandler::OnPointerDown, position);
}

void PointerDispatcher::Move(Vec2 position) {
  // The delta needs the old position, so it is taken before that is overwritten.
  PointerEvent event{position, position - _position};
  _position = position;
  // After a refusal the handlers are asked again at each further move past the threshold, with the
  // travel so far.
  if (!_dragged && Distance(_start, position) > kDragThreshold) BeginDragIfWanted();

  if (_dragged) {
    Tell(_dragged, &DragHandler::OnDrag, event);
  } else if (_receiver) {
    // A graphic on a child without handlers resolves to the same receiver, so moving onto it is
    // not an exit.
    SetInside(_receiver == ReceiverOf(NodeAt(position)));
  }
}

void PointerDispatcher::Release(Vec2 position) {
  // The last stretch may still begin a drag or leave the receiver, and either rules out the click.
  Move(position);
  // Kept before Cancel forgets it, and tested again afterwards, since the hooks that Cancel calls
  // may have destroyed the node.
  const Ref<Node> clicked = _isInside ? _receiver : nullptr;
  Cancel();
  if (clicked) Click(*clicked);
}

void PointerDispatcher::Cancel() {
  LetGo();
  PointerEvent event{_position};
  // The drag is cleared before its handler hears of the end, so a call back into the dispatcher
  // does not end it twice.
  Tell(std::exchange(_dragged, nullptr), &DragHandler::OnEndDrag, event);
}

void PointerDispatcher::Wheel(Vec2 position, float notches) {
  for (const Node* node = NodeAt(position); node; node = node->Parent()) {
    const auto handlers = HandlersOn<DragHandler>(*node);
    // Only the first handler of the nearest node that has one hears the wheel, and it is not asked
    // whether it wants it.
    if (!handlers.empty()) return Tell(handlers.front(), &DragHandler::OnWheel, notches);
  }
}

void PointerDispatcher::SetInside(bool inside) {
  if (std::exchange(_isInside, inside) == inside) return;
  TellAll(_pressed, inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, _position);
}

void PointerDispatcher::LetGo() {
  TellAll(_pressed, &PointerHandler::OnPointerUp, _position);
  // Needs the handlers still listed, so the list is cleared after it.
  SetInside(false);
  _pressed.clear();
  _receiver = nullptr;
  _hit = nullptr;
}

void PointerDispatcher::BeginDragIfWanted() {
  // Starts at the node that was hit and not at the receiver, so a drag also works where nothing
  // hears presses.
  for (const Node* node = _hit.Get(); node; node = node->Parent()) {
    for (const Ref<Component>& handler : HandlersOn<DragHandler>(*node)) {
      if (!dynamic_cast<DragHandler&>(*handler).WantsDrag(_position - _start)) continue;
      LetGo();
      _dragged = handler;
      PointerEvent event{_position};
      return Tell(_dragged, &DragHandler::OnBeginDrag, event);
    }
  }
}

void PointerDispatcher::Click(Node& receiver) const {
  PointerEvent event{_position};
  // Use is checked between nodes, so all the handlers on one node hear the click even if the first
  // uses it.
  for (const Node* node = &receiver; node && !event.used; node = node->Parent()) {
    for (const Ref<Component>& handler : HandlersOn<PointerHandler>(*node)) {
      Tell(handler, &PointerHandler::OnPointerClick, event);
    }
  }
}

}  // namespace vesk
