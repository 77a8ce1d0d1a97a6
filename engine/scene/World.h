/// Owns the scene tree, calls its components' per-frame hooks, and deletes what has been destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace vesk {

class World {
 public:
  World();

  static World& Get() { return PerRun<World>(); }

  /// Nameless and always active. Its children are the scene's top nodes and those kept across scenes.
  Node& Root() { return *_root; }

  /// The first `T` on an active node, in tree order, or null. It walks the tree, so keep what it finds.
  template <class T>
  T* FindFirst() {
    return _root->FindBelow<T>();
  }

  /// Destroys all that is not kept across scenes, then wakes the children of `scene` in its place.
  void ReplaceScene(std::unique_ptr<Node> scene);

  // The engine's side

  void RunFixedSteps() { RunSteps(_fixedSteps); }
  void RunSteps() { RunSteps(_steps); }
  void RunLateSteps() { RunSteps(_lateSteps); }
  /// Runs `Started` of the components that have woken since the last call. Besides before the steps, the engine
  /// calls it before each window event, so that whatever shows may already hear the tap.
  void StartNewcomers();
  void DeleteDoomed();

  void Pause(bool paused);
  void Focus(bool focused);
  /// Tells every component, then destroys them all.
  void Quit();
  /// Deletes the tree without calling any hook.
  void Drop();

 private:
  friend class Component;
  friend class Node;

  struct StepList {
    Component::StepKind kind;
    void (Component::*hook)();
    std::vector<Ref<Component>> components;
  };

  void Enlist(Component& component);
  void Doom(Node& node) { _doomedNodes.emplace_back(node); }
  void Doom(Component& component) { _doomedComponents.emplace_back(component); }

  void RunSteps(StepList& list);
  /// Takes them out of their parents, in their parents' order, and deletes them.
  void DeleteNodes(const std::vector<Ref<Node>>& nodes);
  void DestroyTopNodes(bool includingKept);
  static void SayDestroyed(Component& component);

  template <class Hook>
  void TellActiveComponents(Hook hook);

  std::unique_ptr<Node> _root;
  std::vector<Ref<Component>> _newcomers;
  StepList _fixedSteps{Component::kFixedStep, &Component::FixedStep, {}};
  StepList _steps{Component::kStep, &Component::Step, {}};
  StepList _lateSteps{Component::kLateStep, &Component::LateStep, {}};
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace vesk
