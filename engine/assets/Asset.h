/// A data object made from JSON under `content/tables/`. It is loaded once a run, and shared by all that name it.
#pragma once

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace vesk {

class ContentCheck;
class Fields;

class Asset : public Object {
 public:
  virtual void Describe(Fields&) {}

  /// The limits that reach across assets. The content check calls it once everything is loaded.
  virtual void Check(ContentCheck&) {}

  /// Empty for one that is written inside another.
  const std::string& AssetName() const { return _assetName; }
  Source GetSource() const { return _source; }

 private:
  friend class Assets;

  /// After its fields are read. An asset that refers back to this one may not be filled yet.
  virtual void Loaded() {}

  std::string _assetName;
  Source _source;
};

}  // namespace vesk
