#include "engine/assets/Assets.h"

#include <fmt/core.h>

#include "engine/assets/ContentFiles.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"

namespace vesk {
namespace {

constexpr std::string_view kTypeField = "type";

bool IsBundle(const Data& file) { return !file.Find(kTypeField); }

std::string TablePath(std::string_view file) { return fmt::format("tables/{}.json", file); }

/// The file whose absence hides the asset: for "a/b" the bundle `tables/a.json`, unless `tables/a/` is a folder of
/// tables and so "b" one of them.
std::string TableFileOf(std::string_view name) {
  const auto slash = name.rfind('/');
  if (slash == std::string_view::npos) return TablePath(name);
  const std::string_view folder = name.substr(0, slash);
  if (!ContentFiles::Get().List(fmt::format("tables/{}", folder), ".json").empty()) return TablePath(name);
  return TablePath(folder);
}

std::string MissingTableCause(const std::string& file, std::string_view name) {
  if (file == TablePath(name)) return fmt::format("there is no table file {}", file);
  return fmt::format("there is no table file {} to hold '{}'", file, name);
}

}  // namespace

MissingTableError::MissingTableError(Source wantedBy, std::string file, std::string_view name)
    : ContentError(wantedBy, MissingTableCause(file, name)), _file(std::move(file)) {}

Asset& Assets::Load(std::string_view name, Source wantedBy) {
  if (const auto loaded = _byName.find(name); loaded != _byName.end()) return *loaded->second;
  const Data* data = FindData(name);
  if (data) return Make(*data, {}, name);

  if (wantedBy.file.empty()) wantedBy = Source{"tables", 1};
  const std::string file = TableFileOf(name);
  if (!ContentFiles::Get().Exists(file) && !ContentFiles::Get().Exists(TablePath(name))) {
    throw MissingTableError(wantedBy, file, name);
  }
  throw ContentError(wantedBy, fmt::format("unknown asset '{}'", name));
}

Asset& Assets::Make(const Data& data, std::string_view usualType, std::string_view name) {
  Fields f = Fields::ForContent(data);
  f.BeginRecord();
  std::string type(usualType);
  f(kTypeField, type);

  auto made = TypeRegistry::Get().Make<Asset>(type);
  if (!made) f.Fail(fmt::format("unknown asset type '{}'", type));
  Asset& asset = *_assets.emplace_back(std::move(made));
  asset._assetName = name;
  asset._source = data.source;

  // It is known by name before its fields are read, so that assets may refer to each other.
  if (!name.empty()) _byName.emplace(name, &asset);
  asset.Describe(f);
  f.EndRecord();
  asset.Loaded();
  return asset;
}

std::vector<std::string> Assets::NamesIn(std::string_view file) {
  const Data* data = FindFile(file);
  if (!data || !IsBundle(*data)) return {std::string(file)};
  std::vector<std::string> names;
  for (const Data& member : data->items) names.push_back(fmt::format("{}/{}", file, member.name));
  return names;
}

const Data* Assets::FindData(std::string_view name) {
  if (const Data* file = FindFile(name)) return file;
  const auto slash = name.rfind('/');
  const Data* bundle = slash == std::string_view::npos ? nullptr : FindFile(name.substr(0, slash));
  return bundle && IsBundle(*bundle) ? bundle->Find(name.substr(slash + 1)) : nullptr;
}

const Data* Assets::FindFile(std::string_view file) {
  if (const auto read = _files.find(file); read != _files.end()) return &read->second;
  const std::string path = TablePath(file);
  if (!ContentFiles::Get().Exists(path)) return nullptr;
  return &_files.emplace(file, ContentFiles::Get().ReadJson(path)).first->second;
}

}  // namespace vesk
