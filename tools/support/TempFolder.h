/// A new empty folder that is removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vesk {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vesk-test-XXXXXX";
    // mkdtemp overwrites the six X's in place, so pattern must be a writable buffer and afterwards
    // holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    _path = pattern;
  }
  // A copy's destructor would delete the folder while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // With an error_code, a failed removal is not thrown out of the destructor, which would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }

  void Write(const std::filesystem::path& name, std::string_view text) const {
    // Lets name be nested: "a/b.txt" first creates "a".
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << text;
  }

 private:
  std::filesystem::path _path;
};

}  // namespace vesk
