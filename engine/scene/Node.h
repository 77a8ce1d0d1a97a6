/// One object of the scene tree: a name, a place, components and children. World and UI are the same tree.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace vesk {

/// Where a node's rectangle hangs in its parent's. Anchors and pivot are fractions, from the lower left corner.
/// Under a parent with no size, as in the world, `at` is simply the local position.
struct Placement {
  Vec2 anchorMin{0.5F, 0.5F};
  Vec2 anchorMax{0.5F, 0.5F};
  Vec2 pivot{0.5F, 0.5F};
  /// From the anchor to the pivot.
  Vec2 at;
  /// Added to the span between the anchors.
  Vec2 size;

  bool operator==(const Placement&) const = default;
};

/// Lets a range-based loop see a list of owning pointers as references.
template <class T>
class OwnedView {
 public:
  using List = std::vector<std::unique_ptr<T>>;

  struct Iterator {
    T& operator*() const { return **position; }
    void operator++() { ++position; }
    bool operator==(const Iterator&) const = default;

    typename List::const_iterator position;
  };

  explicit OwnedView(const List& list) : _list(list) {}
  Iterator begin() const { return {_list.begin()}; }
  Iterator end() const { return {_list.end()}; }

 private:
  const List& _list;
};

class Node final : public Object {
 public:
  /// Only the world and the scene builder make nodes this way; others use `AddChild` or a `Template`.
  explicit Node(std::string name);
  ~Node() override;

  /// All nodes that exist. Leak checks compare it between two moments.
  static int LiveCount();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the top of the scene down, joined by slashes.
  std::string Path() const;

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  // The tree

  Node* Parent() const { return _parent; }
  std::size_t ChildCount() const { return _children.size(); }
  Node& Child(std::size_t index) const { return *_children.at(index); }
  /// Adding or moving a child spoils a loop over these; destroying one does not.
  OwnedView<Node> Children() const { return OwnedView<Node>(_children); }

  Node& AddChild(std::string name, bool active = true);
  /// Takes over a tree that was built apart, and wakes what is active in it.
  Node& Adopt(std::unique_ptr<Node> child);

  enum class Keep { Local, World };
  void SetParent(Node& parent, Keep keep = Keep::World);
  void SetSiblingIndex(std::size_t index);
  bool IsWithin(const Node& ancestor) const;

  // Life

  bool IsActive() const { return _active; }
  /// Active, under ancestors that all are, and in the running scene.
  bool IsActiveInTree() const { return _activeInTree; }
  void SetActive(bool active);

  /// Takes the subtree out of play now, as deactivating does, and deletes it at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDestroying() const { return _doomed; }

  /// Lets this node survive scene changes, at the top of the tree unless an ancestor survives already.
  void KeepAcrossScenes();

  // Components

  OwnedView<Component> Components() const { return OwnedView<Component>(_components); }

  Component& Add(std::unique_ptr<Component> component);
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : _components) {
      T* found = dynamic_cast<T*>(component.get());
      if (found && !component->_destroying) return found;
    }
    return nullptr;
  }

  /// As `Find`, but throws where there is none.
  template <class T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    ThrowMissing(typeid(T));
  }

  /// On this node or the nearest ancestor.
  template <class T>
  T* FindAbove() const {
    if (T* found = Find<T>()) return found;
    return _parent ? _parent->FindAbove<T>() : nullptr;
  }

  enum class Search { Active, All };

  /// On this node or a descendant, parents before children.
  template <class T>
  T* FindBelow(Search search = Search::Active) const {
    if (T* found = Find<T>()) return found;
    for (const auto& child : _children) {
      if (search == Search::Active && !child->_activeInTree) continue;
      if (T* found = child->FindBelow<T>(search)) return found;
    }
    return nullptr;
  }

  // Place

  const Placement& GetPlacement() const { return _placement; }
  void SetPlacement(const Placement& placement);

  Vec2 AnchoredPosition() const { return _placement.at; }
  void SetAnchoredPosition(Vec2 position);

  /// From the parent's pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + _placement.at; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);

  /// Degrees, counter-clockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);

  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale);
  Vec2 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

  /// A half turn about the vertical axis: a mirror image that leaves `Scale` alone.
  bool IsTurned() const { return _turned; }
  void SetTurned(bool turned);

  /// In local units, anchors applied.
  Vec2 Size() const {
    if (_stale) Recompute();
    return _size;
  }
  void SetSize(Vec2 size);
  Rect LocalRect() const { return {-(Size() * _placement.pivot), Size() - Size() * _placement.pivot}; }

  const Transform& WorldTransform() const {
    if (_stale) Recompute();
    return _world;
  }

 private:
  friend class World;

  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  /// Brings `_doomed` up to date below a change to this node or to its parent.
  void SpreadDoom();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Vec2 AnchorPoint() const;
  void MarkStale();
  void Recompute() const;

  // In the order that a frame reads them, by lines of the cache after the header. Drawing walks the tree in the first.
  // The second holds where the node is in the world and what an animation moves most, with the flags that both check.
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  mutable Transform _world;
  float _rotation = 0;
  /// A stale node has only stale descendants.
  mutable bool _stale = true;
  bool _activeInTree = false;
  bool _destroying = false;
  /// This or an ancestor is destroying, which a crowd's every step asks of each unit: kept, so that the asking reads
  /// none of its ancestors.
  bool _doomed = false;
  Placement _placement;

  Node* _parent = nullptr;
  Vec2 _scale{1, 1};
  mutable Vec2 _size;
  bool _turned = false;
  bool _active = true;
  /// Marked by the world while it takes the doomed out of their parents.
  bool _leaving = false;
  bool _keptAcrossScenes = false;
  int _layer = 0;
  std::string _name;
  std::string _tag;
};

}  // namespace vesk
