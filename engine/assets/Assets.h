/// Loads and owns the assets. "a/b" is the file `tables/a/b.json`, or the member "b" of the bundle `tables/a.json`:
/// a file with no "type" of its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Data.h"
#include "engine/core/PerRun.h"

namespace vesk {

/// Neither the file that an asset's name stands for nor the bundle that could hold it is there.
class MissingTableError : public ContentError {
 public:
  MissingTableError(Source wantedBy, std::string file, std::string_view name);

  /// The bundle, for a name with a folder in it: every member of it is missing alike.
  const std::string& File() const { return _file; }

 private:
  std::string _file;
};

class Assets {
 public:
  static Assets& Get() { return PerRun<Assets>(); }

  Asset& Load(std::string_view name, Source wantedBy = {});

  template <class T>
  T& Load(std::string_view name) {
    Asset& asset = Load(name);
    if (T* typed = dynamic_cast<T*>(&asset)) return *typed;
    throw ContentError(asset.GetSource(), "expected a " + TypeName(typeid(T)));
  }

  /// Makes an asset that is written inside another. Its "type" may be left out where it is `usualType`.
  Asset& Make(const Data& data, std::string_view usualType, std::string_view name = {});

  /// The names of the assets in a file under `tables/`.
  std::vector<std::string> NamesIn(std::string_view file);

  /// Those loaded so far, oldest first.
  const std::vector<std::unique_ptr<Asset>>& All() const { return _assets; }

 private:
  const Data* FindData(std::string_view name);
  const Data* FindFile(std::string_view file);

  std::map<std::string, Data, std::less<>> _files;
  std::map<std::string, Asset*, std::less<>> _byName;
  std::vector<std::unique_ptr<Asset>> _assets;
};

}  // namespace vesk
