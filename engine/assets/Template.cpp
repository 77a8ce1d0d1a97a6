/*
 * Ties a template field to a blueprint held by `Blueprints` and builds copies from it. `Read` and
 * `Load` set the pointer, and `Make` and `RootScale` go through `GetBlueprint`, which throws while
 * it is unset.
 */
#include "engine/assets/Template.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Blueprints.h"
#include "engine/assets/NodeProperties.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/World.h"

namespace vesk {

// Builds a throwaway node from the root's properties just to read its scale.
Vec2 TemplateBase::RootScale() const { return MakeNode(GetBlueprint().properties)->Scale(); }

void TemplateBase::Read(Fields& f, TypeKey root) {
  if (!f.IsReading()) return;
  const std::string_view name = f.ReadText();
  // An empty name unsets the template.
  _blueprint = name.empty() ? nullptr : &Blueprints::Get().OfTemplate(name, f.Input().source);
  if (!_blueprint || !root) return;

  const TypeRegistry& types = TypeRegistry::Get();
  if (types.NameOf(root).empty())
    f.Fail(fmt::format("the class that the root of '{}' must have is none that content can name", name));
  const bool hasRoot = std::ranges::any_of(_blueprint->components, [&types, root](const Data& fields) {
    // `IsA` needs a live object, so each component class is instantiated for the test and dropped.
    // Names that make no component are passed over.
    const auto component = types.Make<Component>(fields.name);
    return component && types.IsA(*component, root);
  });
  if (!hasRoot) f.Fail(fmt::format("the root of '{}' has no {}", name, types.NameOf(root)));
}

void TemplateBase::Load(std::string_view name) { _blueprint = &Blueprints::Get().OfTemplate(name); }

Node& TemplateBase::Make(Node* parent, std::optional<Vec2> worldPosition) const {
  // The copy is held back until it is in its place, where it may want to look around when it wakes.
  auto copy = GetBlueprint().Build();
  const bool active = copy->IsActive();
  copy->SetActive(false);
  Node& node = (parent ? *parent : World::Get().Root()).Adopt(std::move(copy));
  // A world position depends on the parent, so it is set only after the adoption.
  if (worldPosition) node.SetWorldPosition(*worldPosition);
  // A template whose root is inactive yields an inactive copy.
  node.SetActive(active);
  return node;
}

const Blueprint& TemplateBase::GetBlueprint() const {
  if (!_blueprint) throw std::logic_error("use of a template that is not set");
  return *_blueprint;
}

}  // namespace vesk
