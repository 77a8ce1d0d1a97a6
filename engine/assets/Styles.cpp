/*
 * Fills `$name` references in content and merges styles into the elements that name them. The
 * constructor reads the constants and styles through the same `Resolve` that later serves other
 * elements. `Resolve` handles one element through `ResolveAttributes`, then recurses into its
 * children with the same parameters.
 */
#include "engine/assets/Styles.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/ContentFiles.h"
#include "engine/core/SplitText.h"

namespace vesk {
namespace {

constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

/// Cuts the name that follows a dollar sign off the front of `text`.
std::string_view TakeName(std::string_view& text) {
  // From "{size}px" this takes "size" and leaves "px"; without the braces, "size_px" would be one
  // name.
  const bool isBraced = text.starts_with('{');
  if (isBraced) text.remove_prefix(1);
  const std::string_view name = text.substr(0, text.find_first_not_of(kNameCharacters));
  text.remove_prefix(name.size());
  if (isBraced && text.starts_with('}')) text.remove_prefix(1);
  return name;
}

}  // namespace

void SetItem(Data& element, Data item) {
  const auto existing = std::ranges::find(element.items, item.name, &Data::name);
  if (existing == element.items.end()) {
    element.items.push_back(std::move(item));
  } else {
    *existing = std::move(item);
  }
}

Styles::Styles() {
  const std::string file = fmt::format("templates/{}.xml", kName);
  // Without the file there are no constants and no styles, and any reference to one fails.
  if (!ContentFiles::Get().Exists(file)) return;

  const Data root = ContentFiles::Get().ReadXml(file);
  for (const Data& entry : root.items) {
    const std::string name(entry.TextOf("name"));
    // Entries are resolved in file order against what has been stored so far, so a constant or
    // style can only use those above it.
    Data resolved = Resolve(entry, {});
    // The entry's own name must go, or a style would pass it on to each element that uses it.
    std::erase_if(resolved.items, [](const Data& item) { return item.name == "name"; });

    if (name.empty() || (entry.name != "constant" && entry.name != "style")) {
      throw ContentError(entry.source, "expected a <constant> or a <style> with a name");
    }
    const bool isNew = entry.name == "constant" ? _constants.emplace(name, resolved.TextOf("value")).second
                                                : _styles.emplace(name, std::move(resolved)).second;
    if (!isNew) throw ContentError(entry.source, fmt::format("'{}' is given twice", name));
  }
}

std::string Styles::Fill(const Data& value, const Parameters& parameters) const {
  std::string filled;
  std::string_view rest = value.text;
  // Inserted values are not searched again: a parameter whose text is "$x" comes out as "$x".
  for (auto dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
    filled += rest.substr(0, dollar);
    rest.remove_prefix(dollar + 1);
    if (rest.starts_with('$')) {
      filled += '$';
      rest.remove_prefix(1);
      continue;
    }
    const std::string_view name = TakeName(rest);
    // A parameter hides a constant of the same name, even when the parameter is empty.
    const Parameters& scope = parameters.contains(name) ? parameters : _constants;
    const auto entry = scope.find(name);
    if (entry == scope.end()) throw ContentError(value.source, fmt::format("unknown parameter or constant '{}'", name));
    filled += entry->second;
  }
  return filled += rest;
}

Data Styles::ResolveAttributes(const Data& element, const Parameters& parameters) const {
  Data resolved{element.kind, element.name, Fill(element, parameters), {}, element.source};

  const Data* styleList = element.Find("style");
  // The list of styles is filled too, so a parameter can choose the style.
  const std::string styleNames = styleList ? Fill(*styleList, parameters) : "";
  for (const std::string_view name : SplitText(styleNames)) {
    const auto style = _styles.find(name);
    if (style == _styles.end()) throw ContentError(element.source, fmt::format("unknown style '{}'", name));
    // Later styles overwrite earlier ones; the element's own attributes come last and overwrite
    // both.
    for (const Data& item : style->second.items) SetItem(resolved, item);
  }

  for (const Data& item : element.items) {
    // The style attribute has done its work and does not reach the result.
    if (item.kind != Data::Kind::Attribute || &item == styleList) continue;
    Data filled{item.kind, item.name, Fill(item, parameters), {}, item.source};
    // A parameter left empty lets the style's value show.
    const bool isLeftOut = filled.text.empty() && !item.text.empty() && resolved.Find(item.name);
    if (!isLeftOut) SetItem(resolved, std::move(filled));
  }
  return resolved;
}

Data Styles::Resolve(const Data& element, const Parameters& parameters) const {
  Data resolved = ResolveAttributes(element, parameters);
  for (const Data& item : element.items) {
    // Children are appended, not passed to `SetItem`, since siblings may share a name.
    if (item.kind == Data::Kind::Element) resolved.items.push_back(Resolve(item, parameters));
  }
  return resolved;
}

}  // namespace vesk
