#include "engine/assets/Blueprints.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/assets/ContentFiles.h"
#include "engine/core/SplitText.h"
#include "engine/scene/NodePath.h"

namespace vesk {
namespace {

bool IsElement(const Data& item, std::string_view name) {
  return item.kind == Data::Kind::Element && item.name == name;
}

bool IsComponent(const Data& item) {
  return item.kind == Data::Kind::Element && item.name != "node" && item.name != "override";
}

/// Removes an attribute that steers the expansion and is no field.
std::optional<std::string> Take(Data& attributes, std::string_view name) {
  const auto item = std::ranges::find(attributes.items, name, &Data::name);
  if (item == attributes.items.end()) return std::nullopt;
  std::string text = std::move(item->text);
  attributes.items.erase(item);
  return text;
}

bool TakeCondition(Data& attributes) {
  const auto isSet = [](const std::string& text) { return !text.empty() && text != "false"; };
  const auto wanted = Take(attributes, "if");
  const auto unwanted = Take(attributes, "unless");
  return (!wanted || isSet(*wanted)) && !(unwanted && isSet(*unwanted));
}

void Merge(Data& target, Data changes) {
  for (Data& item : changes.items) SetItem(target, std::move(item));
}

Blueprint* FindSlot(Blueprint& node) {
  if (node.isSlot) return &node;
  for (Blueprint& child : node.children) {
    if (Blueprint* slot = FindSlot(child)) return slot;
  }
  return nullptr;
}

const Data& RootNodeOf(const Data& file) {
  const auto isNode = [](const Data& item) { return IsElement(item, "node"); };
  const auto isKnown = [&](const Data& item) { return isNode(item) || IsElement(item, "param"); };
  if (file.name != "template" || std::ranges::count_if(file.items, isNode) != 1 ||
      !std::ranges::all_of(file.items, isKnown)) {
    throw ContentError(file.source, "expected a <template> with any number of <param> and one <node>");
  }
  return *std::ranges::find_if(file.items, isNode);
}

/// Holds a template's name in a set for as long as it is being expanded.
class ExpansionMark {
 public:
  using Names = std::set<std::string, std::less<>>;

  ExpansionMark(Names& names, std::string_view name, Source source) : _names(names) {
    const auto [entry, isNew] = names.emplace(name);
    if (!isNew) throw ContentError(source, fmt::format("the template '{}' contains itself", name));
    _entry = entry;
  }
  ~ExpansionMark() { _names.erase(_entry); }

 private:
  Names& _names;
  Names::iterator _entry;
};

}  // namespace

Blueprint Blueprints::OfScene(std::string_view name) {
  const Data file = ContentFiles::Get().ReadXml(fmt::format("scenes/{}.xml", name));
  if (file.name != "scene") throw ContentError(file.source, "expected a <scene>");
  for (const Data& item : file.items) {
    if (!IsElement(item, "node")) throw ContentError(item.source, "a <scene> holds only <node> elements");
  }
  Blueprint scene{.properties = {.kind = Data::Kind::Element, .source = file.source}};
  AppendChildren(scene, file, {});
  return scene;
}

const Blueprint& Blueprints::OfTemplate(std::string_view name, Source wantedBy) {
  if (const auto known = _templates.find(name); known != _templates.end()) return known->second;
  Data noArguments{.source = wantedBy};
  return _templates.emplace(name, ExpandTemplate(name, noArguments)).first->second;
}

Blueprint Blueprints::ExpandNode(const Data& element, Data attributes, const Parameters& parameters, Place place) {
  const bool isSlot = Take(attributes, "slot") == "true";
  const std::string templateName = Take(attributes, "template").value_or("");

  Blueprint node{.properties = {.kind = Data::Kind::Element, .name = element.name, .source = element.source}};
  if (!templateName.empty()) node = ExpandTemplate(templateName, attributes);
  Merge(node.properties, std::move(attributes));
  ApplyComponents(node, element, parameters);

  // The template's slot takes this node's children. It stays a slot only where it is handed on.
  Blueprint* slot = FindSlot(node);
  Blueprint& holder = slot ? *slot : node;
  holder.isSlot = false;
  AppendChildren(holder, element, parameters);
  holder.isSlot = isSlot || (slot && place == Place::TemplateRoot && !FindSlot(node));

  for (const Data& item : element.items) {
    if (IsElement(item, "override")) ApplyOverride(node, item, parameters);
  }
  return node;
}

Blueprint Blueprints::ExpandTemplate(std::string_view name, Data& attributes) {
  const ExpansionMark mark(_beingExpanded, name, attributes.source);
  auto file = _files.find(name);
  if (file == _files.end()) {
    const std::string path = fmt::format("templates/{}.xml", name);
    file = _files.emplace(name, ContentFiles::Get().ReadXml(path, attributes.source)).first;
  }

  const Data& element = RootNodeOf(file->second);
  const Parameters parameters = TakeArguments(file->second, attributes);
  Blueprint root = ExpandNode(element, _styles.ResolveAttributes(element, parameters), parameters, Place::TemplateRoot);
  if (!element.Find("name")) {
    SetItem(root.properties,
            {Data::Kind::Attribute, "name", std::string(SplitText(name, "/").back()), {}, element.source});
  }
  return root;
}

Parameters Blueprints::TakeArguments(const Data& file, Data& attributes) const {
  Parameters parameters;
  for (const Data& parameter : file.items) {
    if (!IsElement(parameter, "param")) continue;
    const std::string_view name = parameter.TextOf("name");
    std::optional<std::string> value = Take(attributes, name);
    if (const Data* usual = parameter.Find("default"); usual && !value) value = _styles.Fill(*usual, parameters);
    if (!value) {
      throw ContentError(attributes.source.file.empty() ? parameter.source : attributes.source,
                         fmt::format("the parameter '{}' must be given", name));
    }
    parameters.emplace(name, std::move(*value));
  }
  return parameters;
}

void Blueprints::ApplyOverride(Blueprint& root, const Data& element, const Parameters& parameters) {
  Data attributes = _styles.ResolveAttributes(element, parameters);
  if (!TakeCondition(attributes)) return;
  const std::string path = Take(attributes, "path").value_or("");

  Blueprint* target = path.empty() ? nullptr : &root;
  try {
    for (const std::string_view step : SplitText(path, "/")) {
      if (target && step != ".") target = FindShallowest(*target, step);
    }
  } catch (const DataError& error) {
    throw ContentError(element.source, error.what());
  }
  if (!target) throw ContentError(element.source, fmt::format("the path '{}' leads nowhere", path));

  Merge(target->properties, std::move(attributes));
  ApplyComponents(*target, element, parameters);
  AppendChildren(*target, element, parameters);
  for (const Data& item : element.items) {
    if (IsElement(item, "override")) ApplyOverride(*target, item, parameters);
  }
}

void Blueprints::ApplyComponents(Blueprint& node, const Data& element, const Parameters& parameters) const {
  const auto inheritedCount = static_cast<std::ptrdiff_t>(node.components.size());
  for (const Data& item : element.items) {
    if (!IsComponent(item)) continue;
    Data component = _styles.Resolve(item, parameters);
    if (!TakeCondition(component)) continue;

    const auto inheritedEnd = node.components.begin() + inheritedCount;
    const auto inherited = std::ranges::find(node.components.begin(), inheritedEnd, component.name, &Data::name);
    if (inherited == inheritedEnd) {
      node.components.push_back(std::move(component));
    } else {
      Merge(*inherited, std::move(component));
    }
  }
}

void Blueprints::AppendChildren(Blueprint& node, const Data& element, const Parameters& parameters) {
  for (const Data& item : element.items) {
    if (!IsElement(item, "node")) continue;
    Data attributes = _styles.ResolveAttributes(item, parameters);
    if (!TakeCondition(attributes)) continue;
    node.children.push_back(ExpandNode(item, std::move(attributes), parameters, Place::Inner));
  }
}

}  // namespace vesk
