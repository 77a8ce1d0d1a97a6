/// Finds and reads the files of the content folder. Names are relative to it, with slashes: "scenes/GameScene.xml".
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Data.h"
#include "engine/core/PerRun.h"

namespace vesk {

struct ContentFile {
  /// The full path, for `Source`. It lives as long as the run.
  std::string_view path;
  std::string text;
};

class ContentFiles {
 public:
  static ContentFiles& Get() { return PerRun<ContentFiles>(); }

  /// A file in an earlier folder hides one of the same name in a later.
  void SetFolders(std::vector<std::string> folders) { _folders = std::move(folders); }

  bool Exists(std::string_view name) const { return !Locate(name).empty(); }

  /// A missing file is a `ContentError` at `wantedBy`, the place that names it.
  ContentFile Read(std::string_view name, Source wantedBy = {});
  Data ReadJson(std::string_view name, Source wantedBy = {});
  Data ReadXml(std::string_view name, Source wantedBy = {});

  /// The files under `folder` that end in `extension`, sorted, named without either: "ui/button".
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

 private:
  std::string Locate(std::string_view name) const;

  std::vector<std::string> _folders;
  std::set<std::string> _paths;
};

}  // namespace vesk
