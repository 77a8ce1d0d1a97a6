#include "engine/assets/Blueprint.h"

#include "engine/assets/Fields.h"
#include "engine/assets/NodeProperties.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

struct Unwired {
  Component* component;
  const Data* fields;
};

std::unique_ptr<Node> MakeNodes(const Blueprint& blueprint, std::vector<Unwired>& unwired) {
  auto node = MakeNode(blueprint.properties);
  for (const Data& fields : blueprint.components) {
    auto component = TypeRegistry::Get().Make<Component>(fields.name);
    if (!component) throw ContentError(fields.source, "unknown component '" + fields.name + "'");
    unwired.push_back({&node->Add(std::move(component)), &fields});
  }
  for (const Blueprint& child : blueprint.children) node->Adopt(MakeNodes(child, unwired));
  return node;
}

void Wire(Component& component, const Data& fields) {
  Fields f = Fields::ForContent(fields, &component.GetNode());
  bool enabled = true;
  f("enabled", enabled);
  component.Describe(f);
  f.EndRecord();
  if (!enabled) component.SetEnabled(false);
}

}  // namespace

std::unique_ptr<Node> Blueprint::Build() const {
  // Every node exists before any field is read, so that a path may lead forwards.
  std::vector<Unwired> unwired;
  auto root = MakeNodes(*this, unwired);
  for (const Unwired& entry : unwired) Wire(*entry.component, *entry.fields);
  return root;
}

}  // namespace vesk
