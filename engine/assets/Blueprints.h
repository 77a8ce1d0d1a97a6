/// Turns the XML of scenes and templates into blueprints. docs/content.md describes the files.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/Blueprint.h"
#include "engine/assets/Styles.h"
#include "engine/core/PerRun.h"

namespace vesk {

class Blueprints {
 public:
  static Blueprints& Get() { return PerRun<Blueprints>(); }

  /// A nameless root whose children are the top nodes of `scenes/<name>.xml`.
  Blueprint OfScene(std::string_view name);

  /// `templates/<name>.xml` with its parameters at their defaults. It lives as long as the run.
  const Blueprint& OfTemplate(std::string_view name, Source wantedBy = {});

  // For the content check

  /// The templates asked for by `OfTemplate`, each of which must be able to stand alone.
  const std::map<std::string, Blueprint, std::less<>>& StandAlone() const { return _templates; }
  bool HasRead(std::string_view templateName) const { return _files.contains(templateName); }

 private:
  enum class Place { Inner, TemplateRoot };

  Blueprint ExpandNode(const Data& element, Data attributes, const Parameters& parameters, Place place);
  Blueprint ExpandTemplate(std::string_view name, Data& attributes);
  Parameters TakeArguments(const Data& file, Data& attributes) const;

  void ApplyOverride(Blueprint& root, const Data& element, const Parameters& parameters);
  void ApplyComponents(Blueprint& node, const Data& element, const Parameters& parameters) const;
  void AppendChildren(Blueprint& node, const Data& element, const Parameters& parameters);

  Styles _styles;
  std::map<std::string, Data, std::less<>> _files;
  std::map<std::string, Blueprint, std::less<>> _templates;
  std::set<std::string, std::less<>> _beingExpanded;
};

}  // namespace vesk
