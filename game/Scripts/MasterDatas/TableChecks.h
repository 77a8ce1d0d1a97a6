/// Limits that many tables share, for the content check.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentCheck.h"

namespace vesk {

/// For a key that the code builds, which no `TextKey` field has checked.
void RequireText(ContentCheck& check, const Asset& asset, std::string_view key);

/// Lookups take the first match, so a second row with the same id could never be reached.
template <class Rows, class IdOf>
void RequireUniqueIds(ContentCheck& check, const Asset& asset, const Rows& rows, IdOf idOf) {
  std::set<int> seen;
  for (const auto& row : rows) {
    const int id = idOf(row);
    check.Require(seen.insert(id).second, asset.GetSource(), "the id " + std::to_string(id) + " is used twice");
  }
}

}  // namespace vesk
