#include "engine/scene/World.h"

#include <unordered_set>

#include "engine/scene/Guard.h"

namespace vesk {
namespace {

void CollectComponents(const Node& node, std::vector<Component*>& components) {
  for (Component& component : node.Components()) components.push_back(&component);
  for (const Node& child : node.Children()) CollectComponents(child, components);
}

/// A snapshot, since hooks may change the tree. Its pointers hold until the doomed are deleted.
std::vector<Component*> ComponentsUnder(const Node& node) {
  std::vector<Component*> components;
  CollectComponents(node, components);
  return components;
}

}  // namespace

World::World() : _root(std::make_unique<Node>("")) { _root->_activeInTree = true; }

void World::ReplaceScene(std::unique_ptr<Node> scene) {
  DestroyTopNodes(false);

  // Every node is in the tree before the first wakes, so that any may look for any other.
  std::vector<Component*> affected;
  for (auto& top : scene->_children) {
    Node& node = *_root->_children.emplace_back(std::move(top));
    node._parent = _root.get();
    node.SpreadDoom();
    node.MarkStale();
    node.SpreadActivity(affected);
  }
  for (Component* component : affected) component->Refresh();
}

void World::Enlist(Component& component) {
  if (!component._started) _newcomers.emplace_back(component);
  for (StepList* list : {&_fixedSteps, &_steps, &_lateSteps}) {
    if ((component._unusedSteps | component._listedSteps) & list->kind) continue;
    component._listedSteps |= list->kind;
    list->components.emplace_back(component);
  }
}

void World::StartNewcomers() {
  // By index: a start may bring more newcomers.
  for (std::size_t i = 0; i < _newcomers.size(); ++i) {
    Component* component = _newcomers[i].Get();
    if (!component || !component->_running || component->_started) continue;
    component->_started = true;
    Guard(component->_node, [component] { component->Started(); });
  }
  _newcomers.clear();
}

void World::RunSteps(StepList& list) {
  StartNewcomers();
  // A crowd's components lie all over the heap: those a few places on are asked for while this one steps.
  constexpr std::size_t kComponentsAhead = 8;
  for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
    if (i + kComponentsAhead < count) list.components[i + kComponentsAhead].Prefetch();
    Component* component = list.components[i].Get();
    if (!component || !component->_running || !component->_started || (component->_unusedSteps & list.kind)) continue;
    Guard(component->_node, [&] { (component->*list.hook)(); });
  }

  std::erase_if(list.components, [&list](const Ref<Component>& component) {
    if (!component) return true;
    if (component->_running && !(component->_unusedSteps & list.kind)) return false;
    component->_listedSteps &= ~list.kind;
    return true;
  });
}

void World::DeleteDoomed() {
  // A last hook may doom more.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    const auto nodes = std::exchange(_doomedNodes, {});
    const auto components = std::exchange(_doomedComponents, {});

    // All hear of it before any is deleted, so that what goes together can still reach each other.
    for (const auto& component : components) {
      if (component) SayDestroyed(*component);
    }
    for (const auto& node : nodes) {
      if (!node) continue;
      for (Component* component : ComponentsUnder(*node)) SayDestroyed(*component);
    }

    for (const auto& component : components) {
      if (!component) continue;
      std::erase_if(component->_node->_components,
                    [doomed = component.Get()](const auto& owned) { return owned.get() == doomed; });
    }
    DeleteNodes(nodes);
  }
}

void World::DeleteNodes(const std::vector<Ref<Node>>& nodes) {
  // Each parent's children are walked once, however many of them go: a crowd loses many at a time.
  std::vector<Node*> parents;
  std::unordered_set<Node*> seen;
  for (const Ref<Node>& ref : nodes) {
    Node* node = ref.Get();
    // One whose ancestor goes as well goes with it.
    if (!node || node->_parent->IsDestroying()) continue;
    node->_leaving = true;
    if (seen.insert(node->_parent).second) parents.push_back(node->_parent);
  }
  for (Node* parent : parents) {
    std::vector<std::unique_ptr<Node>> leaving;
    auto& children = parent->_children;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i]->_leaving) {
        leaving.push_back(std::move(children[i]));
      } else if (kept++ != i) {
        children[kept - 1] = std::move(children[i]);
      }
    }
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(kept), children.end());
  }
}

void World::SayDestroyed(Component& component) {
  if (!component._awake || std::exchange(component._destroyed, true)) return;
  Guard(component._node, [&component] { component.Destroyed(); });
}

void World::DestroyTopNodes(bool includingKept) {
  for (std::size_t i = 0; i < _root->ChildCount(); ++i) {
    Node& node = _root->Child(i);
    if (includingKept || !node._keptAcrossScenes) node.Destroy();
  }
  DeleteDoomed();
}

template <class Hook>
void World::TellActiveComponents(Hook hook) {
  for (Component* component : ComponentsUnder(*_root)) {
    if (component->_node->IsActiveInTree() && !component->_destroying) {
      Guard(component->_node, [&] { hook(*component); });
    }
  }
}

void World::Pause(bool paused) {
  TellActiveComponents([paused](Component& component) { component.Paused(paused); });
}

void World::Focus(bool focused) {
  TellActiveComponents([focused](Component& component) { component.Focused(focused); });
}

void World::Quit() {
  TellActiveComponents([](Component& component) { component.Quitting(); });
  // The scene goes first, while the long-lived managers that it may call are still there.
  DestroyTopNodes(false);
  DestroyTopNodes(true);
}

void World::Drop() { std::exchange(_root->_children, {}); }

}  // namespace vesk
