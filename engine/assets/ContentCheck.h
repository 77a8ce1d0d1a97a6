/// Loads every asset, scene and template without running any, and collects what is wrong with them.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace vesk {

class ContentCheck {
 public:
  /// Checks all content. Each problem reads "file:line: cause".
  static std::vector<std::string> Run();

  // For the checks that assets and the type registry add

  void Require(bool holds, Source source, std::string_view cause);
  /// Runs `load`, and notes a `ContentError` as a problem.
  void Try(const std::function<void()>& load);

  const std::vector<std::string>& Problems() const { return _problems; }

 private:
  void LoadAssets();
  void BuildScenes();
  void BuildTemplates();
  void Note(std::string problem);

  std::vector<std::string> _problems;
  std::set<std::string, std::less<>> _missingTables;
};

}  // namespace vesk
