/*
 * Keeps three things that a node derives from its ancestors: activity, doom and its place in the
 * world. Activity and doom are pushed down the tree as soon as something changes, and the walk
 * stops where a node's state stays the same. Place is pulled: a change only marks the subtree
 * stale, and the next reader recomputes it. `Adopt` brings all three up to date for a node under a
 * new parent. Hooks run last, from `RefreshActivity`.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/World.h"

namespace vesk {
namespace {

int liveNodes = 0;

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) { ++liveNodes; }

Node::~Node() {
  // Components go before the members that their destructors may still read.
  Expire();
  _children.clear();
  _components.clear();
  --liveNodes;
}

int Node::LiveCount() { return liveNodes; }

std::string Node::Path() const {
  // The world's root has an empty name, which adds no leading slash: `b` in `a` at the top gives
  // `a/b`.
  const std::string above = _parent ? _parent->Path() : "";
  return above.empty() ? _name : above + '/' + _name;
}

Node& Node::AddChild(std::string name, bool active) {
  auto child = std::make_unique<Node>(std::move(name));
  child->_active = active;
  return Adopt(std::move(child));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  // All three calls read `_parent`. Doom and staleness come before activity, whose hooks may ask
  // for either.
  adopted.SpreadDoom();
  adopted.MarkStale();
  adopted.RefreshActivity();
  return adopted;
}

void Node::SetParent(Node& parent, Keep keep) {
  if (parent.IsWithin(*this)) throw std::logic_error("a node cannot be put under itself: " + Path());
  if (keep == Keep::World) {
    const Transform local = parent.WorldTransform().Inverse() * WorldTransform();
    const Vec2 parentScale = parent.WorldScale();
    // World scale 2 under a parent of scale 4 becomes local scale 0.5. Where the parent's scale is
    // zero on an axis no factor would do, so the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) _scale = WorldScale() * Vec2{1 / parentScale.x, 1 / parentScale.y};

    // The anchor point depends on the parent, so the new one stands in for a moment.
    Node* const oldParent = std::exchange(_parent, &parent);
    SetLocalPosition(local.origin);
    _parent = oldParent;
  }
  parent.Adopt(Detach());
}

void Node::SetSiblingIndex(std::size_t index) {
  auto& siblings = _parent->_children;
  auto self = Detach();
  // The index counts the siblings without this node: moving A of A, B, C to 1 gives B, A, C. One
  // past the end puts it last.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Needs a parent, and leaves `_parent` pointing at it: the caller must put the node back into a
// list.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::SetActive(bool active) {
  if (_active == active) return;
  _active = active;
  RefreshActivity();
}

void Node::Destroy() {
  if (_destroying) return;
  _destroying = true;
  SpreadDoom();
  World::Get().Doom(*this);
  RefreshActivity();
}

void Node::DestroyChildren() {
  // By index, since a `Disabled` hook may add children and move the vector. Destroyed children
  // stay listed until the end of the frame, so no index shifts.
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Destroy();
}

void Node::KeepAcrossScenes() {
  for (const Node* node = this; node; node = node->_parent) {
    if (node->_keptAcrossScenes) return;
  }
  if (IsDestroying()) return;
  _keptAcrossScenes = true;
  Node& root = World::Get().Root();
  if (_parent != &root) SetParent(root);
}

void Node::RefreshActivity() {
  // The whole subtree changes state before any hook runs, so that a hook sees the others as they will be.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool activeInTree = _active && !_destroying && _parent && _parent->_activeInTree;
  // Descendants depend on this node only through `_activeInTree`, so if that is unchanged, so are
  // they.
  if (activeInTree == _activeInTree) return;
  _activeInTree = activeInTree;
  for (const auto& component : _components) {
    if (!activeInTree) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->SpreadActivity(affected);
}

void Node::SpreadDoom() {
  const bool doomed = _destroying || (_parent && _parent->_doomed);
  if (doomed == _doomed) return;
  _doomed = doomed;
  for (const auto& child : _children) child->SpreadDoom();
}

Component& Node::Add(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  // On an active node `Woke` and `Enabled` run here, before the caller gets the component.
  added.Refresh();
  return added;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error("the node '" + Path() + "' has no " + TypeName(type));
}

void Node::SetPlacement(const Placement& placement) {
  if (_placement == placement) return;
  _placement = placement;
  MarkStale();
}

void Node::SetAnchoredPosition(Vec2 position) {
  _placement.at = position;
  MarkStale();
}

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->WorldTransform().Inverse().Apply(position) : position);
}

void Node::SetRotation(float degrees) {
  _rotation = degrees;
  MarkStale();
}

void Node::SetScale(Vec2 scale) {
  _scale = scale;
  MarkStale();
}

void Node::SetTurned(bool turned) {
  _turned = turned;
  MarkStale();
}

void Node::SetSize(Vec2 size) {
  Placement placement = _placement;
  // The inverse of `Recompute`: for 80 wide in a parent of 100 with anchors 0 and 1, -20 is
  // stored, and -20 + 100 gives 80 again.
  placement.size = _parent ? size - _parent->Size() * (placement.anchorMax - placement.anchorMin) : size;
  SetPlacement(placement);
}

Vec2 Node::AnchorPoint() const {
  if (!_parent) return {};
  // The pivot picks a point between the anchors. With anchors 0 and 1, pivot 0.25 and a parent 200
  // wide whose pivot is 0.5, x is 200 * (0.25 - 0.5) = -50.
  const Vec2 anchor = _placement.anchorMin + (_placement.anchorMax - _placement.anchorMin) * _placement.pivot;
  return _parent->Size() * (anchor - _parent->_placement.pivot);
}

void Node::MarkStale() {
  // Stopping here is sound because `Recompute` freshens the parent first, so nothing fresh lies
  // below a stale node.
  if (_stale) return;
  _stale = true;
  for (const auto& child : _children) child->MarkStale();
}

void Node::Recompute() const {
  Transform local = Transform::Of(LocalPosition(), _rotation, _scale);
  if (_turned) {
    // Flips x after the rotation and leaves the origin alone, so the node mirrors about its own
    // pivot, and its children with it.
    local.xAxis.x = -local.xAxis.x;
    local.yAxis.x = -local.yAxis.x;
  }
  _size = _placement.size;
  _world = local;
  if (_parent) {
    _size += _parent->Size() * (_placement.anchorMax - _placement.anchorMin);
    _world = _parent->WorldTransform() * local;
  }
  _stale = false;
}

}  // namespace vesk
