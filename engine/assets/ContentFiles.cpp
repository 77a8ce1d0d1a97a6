/*
 * Turns a content name into text or a `Data` tree by searching the folders in order. The JSON and
 * XML readers go through `Read`, which finds the file with `Locate` and throws when it cannot be
 * opened. `SetFolders` has to come first, since without folders nothing is found.
 */
#include "engine/assets/ContentFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vesk {

namespace fs = std::filesystem;

std::string ContentFiles::Locate(std::string_view name) const {
  for (const std::string& folder : _folders) {
    const fs::path path = fs::path(folder) / name;
    std::error_code ignored;
    if (fs::is_regular_file(path, ignored)) return path;
  }
  return {};
}

ContentFile ContentFiles::Read(std::string_view name, Source wantedBy) {
  std::string path = Locate(name);
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    throw ContentError(wantedBy.file.empty() ? Source{name, 1} : wantedBy,
                       "the content has no readable file '" + std::string(name) + "'");
  }
  std::ostringstream text;
  text << stream.rdbuf();
  // `ContentFile::path` is a view into `_paths`. Set elements do not move, and reading a file
  // again reuses its entry, so the views kept in a `Source` stay valid.
  return {*_paths.insert(std::move(path)).first, std::move(text).str()};
}

Data ContentFiles::ReadJson(std::string_view name, Source wantedBy) {
  const ContentFile file = Read(name, wantedBy);
  return ParseJson(file.text, file.path);
}

Data ContentFiles::ReadXml(std::string_view name, Source wantedBy) {
  const ContentFile file = Read(name, wantedBy);
  return ParseXml(file.text, file.path);
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view extension) const {
  std::set<std::string> names;
  for (const std::string& root : _folders) {
    const fs::path top = fs::path(root) / folder;
    std::error_code absent;
    // A root without this folder gives an empty range through `absent` instead of an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, absent)) {
      if (entry.path().extension() == extension) names.insert(entry.path().lexically_relative(top).replace_extension());
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace vesk
