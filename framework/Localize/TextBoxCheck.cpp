/*
 * Builds the scenes and the stand-alone blueprints, and tries the text of each keyed label in one
 * language after another to see whether a word gets split. Blueprint and built node are walked
 * side by side: the blueprint has the source place for a report, the node has the label and its
 * box. The trial switches the game's current language, which is put back after each label.
 */
#include "framework/Localize/TextBoxCheck.h"

#include <algorithm>

#include "engine/assets/Blueprints.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"
#include "framework/Localize/LocalizeDataAsset.h"
#include "framework/Localize/Localizer.h"
#include "framework/Localize/TextLocalizer.h"

namespace vesk {
namespace {

/// A layout sizes its items when the game runs, so their boxes as built may not be the ones shown.
bool IsSizedByLayout(const Node& node) {
  // A layout on the node itself does not count, only one on an ancestor, however far up.
  for (const Node* at = &node; at->Parent(); at = at->Parent()) {
    if (at->Parent()->Find<Layout>()) return true;
  }
  return false;
}

class BoxChecker {
 public:
  BoxChecker(ContentCheck& check, LocalizeDataAsset& texts, const std::vector<std::string>& languages)
      : _check(check), _texts(texts), _languages(languages) {}

  void CheckTree(const Blueprint& blueprint) {
    const std::unique_ptr<Node> root = blueprint.Build();
    Walk(blueprint, *root);
  }

 private:
  void Walk(const Blueprint& blueprint, Node& node) {
    CheckNode(blueprint, node);
    auto child = node.Children().begin();
    for (const Blueprint& childPrint : blueprint.children) {
      // The two trees are stepped together, so the built children must stand in the blueprint's
      // order, with at least one for each child blueprint.
      Walk(childPrint, *child);
      ++child;
    }
  }

  void CheckNode(const Blueprint& blueprint, Node& node) {
    const auto localizer = std::ranges::find(blueprint.components, "TextLocalizer", &Data::name);
    if (localizer == blueprint.components.end()) return;
    const std::string key = node.Get<TextLocalizer>().Key();
    Label* label = node.Find<Label>();
    // A width of 0 or less is no box to measure a word against.
    if (key.empty() || !label || node.Size().x <= 0 || IsSizedByLayout(node)) return;

    // The designed language first: each other one sets the same font size limits, whatever came before it.
    const int designed = Localizer::LangKind();
    for (int language = 0; language < std::ssize(_languages); ++language) {
      // A missing key is the text check's to tell.
      if (!_texts.GetList(language).contains(key)) continue;
      // The call below is given no language, so the current one has to be switched before it.
      Localizer::SetLangKind(language);
      _texts.Localize(*label, key);
      _check.Require(!label->SplitsWord(), localizer->source,
                     Format("the text '{0}' in {1} has a word too long for its box", key, _languages[language]));
    }
    // Put back so that the next label starts from the designed language again, not from the last
    // one tried.
    Localizer::SetLangKind(designed);
  }

  ContentCheck& _check;
  LocalizeDataAsset& _texts;
  const std::vector<std::string>& _languages;
};

}  // namespace

void CheckTextBoxes(ContentCheck& check, LocalizeDataAsset& texts, const std::vector<std::string>& languages) {
  BoxChecker checker(check, texts, languages);
  Blueprints& blueprints = Blueprints::Get();
  for (const std::string& name : ContentFiles::Get().List("scenes", ".xml")) {
    check.Try([&] { checker.CheckTree(blueprints.OfScene(name)); });
  }
  for (const auto& entry : blueprints.StandAlone()) check.Try([&] { checker.CheckTree(entry.second); });
}

}  // namespace vesk
