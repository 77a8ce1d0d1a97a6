#include "engine/assets/Call.h"

#include <fmt/core.h>

#include "engine/assets/CheckedOperation.h"
#include "engine/assets/Fields.h"
#include "engine/core/SplitText.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"

namespace vesk {

Call Call::Resolve(Node& from, std::string_view text, Source source) {
  Call call;
  try {
    for (const std::string_view one : SplitText(text, "; ")) call._targets.push_back(ResolveOne(from, one, source));
  } catch (const DataError& error) {
    throw ContentError(source, error.what());
  }
  return call;
}

Call::Target Call::ResolveOne(Node& from, std::string_view text, Source source) {
  Target target;
  if (const auto open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
    target.argument = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
  }

  const auto colon = text.find(':');
  const std::string_view path = colon == std::string_view::npos ? "." : text.substr(0, colon);
  const std::string_view name = colon == std::string_view::npos ? text : text.substr(colon + 1);
  const Node* node = FindNode(from, path);
  if (!node) throw DataError(fmt::format("the path '{}' leads nowhere", path));

  for (Component& component : node->Components()) {
    Fields f = Fields::ForOperation(name, target.action);
    component.Describe(f);
    if (!target.action) continue;
    if (const auto* checked = target.action.target<CheckedOperation>()) {
      checked->check({Data::Kind::Attribute, std::string(name), target.argument, {}, source});
    }
    target.component = component;
    return target;
  }
  throw DataError(fmt::format("no component of '{}' has the operation '{}'", node->Name(), name));
}

void Call::operator()(const std::string& value) const {
  for (const Target& target : _targets) {
    if (target.component) target.action(target.argument.empty() ? value : target.argument);
  }
}

void Visit(Fields& f, Call& call) {
  if (!f.IsReading()) return;
  f.Check(f.WiredNode() != nullptr, "only a scene or a template can call an operation");
  call = Call::Resolve(*f.WiredNode(), f.ReadText(), f.Input().source);
}

}  // namespace vesk
