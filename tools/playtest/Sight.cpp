#include "tools/playtest/Sight.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/PointerHandler.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "tools/playtest/PlayError.h"
#include "tools/playtest/PlayPath.h"

namespace vesk {
namespace {

const Label* LabelOf(const DrawItem& item) { return dynamic_cast<const Label*>(item.graphic); }

bool Touch(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Shows(const DrawItem& item) {
  const Graphic& graphic = *item.graphic;
  const Label* label = LabelOf(item);
  const bool isBlank = graphic.Alpha() <= 0 || (label && label->Text().empty());
  if (item.state.look.tint.a <= 0 || (isBlank && !item.TakesTaps())) return false;

  const Transform& toWorld = graphic.GetNode().WorldTransform();
  return toWorld.Determinant() != 0 && item.state.clip.HasArea() &&
         Touch(toWorld.BoundsOf(graphic.LocalBounds()), item.state.clip);
}

bool IsDisabled(const Node& receiver) {
  for (const Component& component : receiver.Components()) {
    const auto* handler = dynamic_cast<const PointerHandler*>(&component);
    if (handler && component.IsEnabled() && !handler->Interactable()) return true;
  }
  return false;
}

/// A path that is spelled out in full means its own node, and a node stands for namesakes among its own parts.
Node* ChooseAmong(const std::vector<Node*>& nodes, std::string_view path) {
  if (nodes.empty()) return nullptr;
  if (std::ranges::all_of(nodes, [&](const Node* node) { return node->IsWithin(*nodes.front()); })) {
    return nodes.size() > 1 && PlayPathOf(*nodes.back()) == path ? nodes.back() : nodes.front();
  }
  const auto exact = std::ranges::find_if(nodes, [&](const Node* node) { return PlayPathOf(*node) == path; });
  return exact == nodes.end() ? nullptr : *exact;
}

void AddOnce(std::vector<Node*>& nodes, Node* node) {
  if (node && std::ranges::count(nodes, node) == 0) nodes.push_back(node);
}

}  // namespace

bool Sight::IsVisible(const Node& node) const {
  return node.IsActiveInTree() && std::ranges::any_of(Graphics(), [&](const DrawItem& item) {
           return item.graphic->GetNode().IsWithin(node) && Shows(item);
         });
}

std::vector<Node*> Sight::FindAll(std::string_view path) const {
  std::vector<Node*> nodes = ActiveNodesAt(path);
  std::erase_if(nodes, [this](const Node* node) { return !IsVisible(*node); });
  return nodes;
}

Node* Sight::Find(std::string_view path) const { return ChooseAmong(FindAll(path), path); }

Node& Sight::Get(std::string_view path) const {
  const std::vector<Node*> nodes = FindAll(path);
  if (Node* node = ChooseAmong(nodes, path)) return *node;
  if (nodes.empty()) throw PlayError("'" + std::string(path) + "' is not visible");

  std::string message = "'" + std::string(path) + "' fits more than one node:";
  for (const Node* node : nodes) message += ' ' + PlayPathOf(*node);
  throw PlayError(message);
}

std::vector<Node*> Sight::LabelsAndTargets() const {
  std::vector<Node*> nodes;
  for (const DrawItem& item : Graphics()) {
    if (!Shows(item)) continue;
    Node* node = &item.graphic->GetNode();
    if (item.TakesTaps()) AddOnce(nodes, PointerDispatcher::ReceiverOf(node));
    if (LabelOf(item)) AddOnce(nodes, node);
  }
  return nodes;
}

std::vector<Node*> Sight::TappableNodes() const {
  std::vector<Node*> nodes = LabelsAndTargets();
  std::erase_if(nodes, [this](Node* node) { return !TakesTaps(*node) || ReachOf(*node) != Reach::Tappable; });
  return nodes;
}

std::vector<std::string> Sight::TextsOf(const Node& node) const {
  std::vector<std::string> texts;
  for (const DrawItem& item : Graphics()) {
    const Label* label = item.graphic->GetNode().IsWithin(node) ? LabelOf(item) : nullptr;
    if (label && Shows(item)) texts.push_back(label->PlainText());
  }
  return texts;
}

std::vector<std::string> Sight::OpenPopUps() const {
  const PopUpManager* manager = World::Get().FindFirst<PopUpManager>();
  std::vector<std::string> keys = manager ? manager->OpenList() : std::vector<std::string>();
  // Those that outlive the scene, such as the notice of a damaged save, belong to no manager.
  for (const Node& top : World::Get().Root().Children()) {
    const PopUpBase* popUp = top.FindBelow<PopUpBase>();
    if (!popUp || !popUp->IsActiveAndEnabled() || popUp->GetNode().FindAbove<PopUpManager>()) continue;
    if (std::ranges::find(keys, popUp->Key()) == keys.end()) keys.emplace_back(popUp->Key());
  }
  return keys;
}

Rect Sight::RectOf(const Node& node) const {
  const Graphic* graphic = node.Find<Graphic>();
  return (_view.WorldToScreen() * node.WorldTransform()).BoundsOf(graphic ? graphic->LocalBounds() : node.LocalRect());
}

bool Sight::TakesTaps(const Node& node) { return node.Find<PointerHandler>() != nullptr; }

Sight::Reach Sight::ReachOf(Node& node) const {
  Node* hit = HitAtCentreOf(node);
  if (!hit) return Reach::NothingToTap;

  // The label of a button takes no taps itself, but a tap on it reaches the button.
  const Node* receiver = PointerDispatcher::ReceiverOf(hit);
  const bool reachesItsHandler = receiver && receiver == PointerDispatcher::ReceiverOf(&node);
  if (!hit->IsWithin(node) && !reachesItsHandler) return Reach::Covered;
  return receiver && IsDisabled(*receiver) ? Reach::Disabled : Reach::Tappable;
}

Node* Sight::HitAtCentreOf(const Node& node) const {
  const Graphic* graphic = TapTargetAmong(Graphics(), _view.ScreenToWorld().Apply(CentreOf(node)));
  return graphic ? &graphic->GetNode() : nullptr;
}

const std::vector<DrawItem>& Sight::Graphics() const {
  if (!_graphics) _graphics = ListGraphics(_view);
  return *_graphics;
}

}  // namespace vesk
