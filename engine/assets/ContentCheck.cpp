#include "engine/assets/ContentCheck.h"

#include <algorithm>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

void CollectNested(const Data& element, std::set<std::string>& names) {
  if (element.name == "node") names.emplace(element.TextOf("template"));
  for (const Data& item : element.items) CollectNested(item, names);
}

}  // namespace

std::vector<std::string> ContentCheck::Run() {
  ContentCheck check;
  check.LoadAssets();
  check.Try([&check] {
    check.BuildScenes();
    check.BuildTemplates();
  });

  // An asset that failed to load is half filled, and its limits would only add noise.
  if (check._problems.empty()) {
    const auto& assets = Assets::Get().All();
    for (std::size_t i = 0; i < assets.size(); ++i) check.Try([&] { assets[i]->Check(check); });
  }
  for (const TypeRegistry::Check registered : TypeRegistry::Get().Checks()) check.Try([&] { registered(check); });
  return std::move(check._problems);
}

void ContentCheck::Require(bool holds, Source source, std::string_view cause) {
  if (!holds) Note(ContentError(source, cause).what());
}

void ContentCheck::Try(const std::function<void()>& load) {
  try {
    load();
  } catch (const MissingTableError& error) {
    // Every reference to it would say the same.
    if (_missingTables.insert(error.File()).second) Note(error.what());
  } catch (const ContentError& error) {
    Note(error.what());
  }
}

void ContentCheck::Note(std::string problem) {
  if (std::ranges::find(_problems, problem) == _problems.end()) _problems.push_back(std::move(problem));
}

void ContentCheck::LoadAssets() {
  for (const std::string& file : ContentFiles::Get().List("tables", ".json")) {
    Try([&] {
      for (const std::string& name : Assets::Get().NamesIn(file)) Try([&] { Assets::Get().Load(name); });
    });
  }
}

void ContentCheck::BuildScenes() {
  for (const std::string& name : ContentFiles::Get().List("scenes", ".xml")) {
    Try([&] { Blueprints::Get().OfScene(name).Build(); });
  }
}

void ContentCheck::BuildTemplates() {
  Blueprints& blueprints = Blueprints::Get();

  // A template that is used inside another is checked there, with its arguments and the nodes around it. Any other
  // must be able to stand alone.
  std::set<std::string> nested;
  std::vector<std::string> names = ContentFiles::Get().List("templates", ".xml");
  std::erase(names, Styles::kName);
  for (const std::string& name : names) {
    Try([&] { CollectNested(ContentFiles::Get().ReadXml("templates/" + name + ".xml"), nested); });
  }
  for (const std::string& name : names) {
    if (!nested.contains(name) && !blueprints.HasRead(name)) Try([&] { blueprints.OfTemplate(name); });
  }

  // Building one may name more.
  std::set<std::string> built;
  while (built.size() < blueprints.StandAlone().size()) {
    for (const auto& entry : blueprints.StandAlone()) {
      if (built.insert(entry.first).second) Try([&entry] { entry.second.Build(); });
    }
  }
}

}  // namespace vesk
