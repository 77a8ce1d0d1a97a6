/*
 * Indexes the listed tables by their runtime class, on waking or at the first request.
 */
#include "framework/Architecture/MasterData.h"

#include <stdexcept>

#include "engine/assets/Fields.h"

namespace vesk {

void MasterDataList::Describe(Fields& f) { f("Scriptables", Scriptables); }

void MasterData::Describe(Fields& f) { f("masterDataList", _masterDataList); }

void MasterData::Woke() {
  if (!CheckInstance()) return;
  GetNode().KeepAcrossScenes();
  InitIfNeed();
}

Asset& MasterData::Fetch(const std::type_info& type) {
  InitIfNeed();
  // Only the exact class matches, not a base of it, which is what lets `GetData` use a
  // `static_cast`.
  const auto found = _datas.find(type);
  if (found == _datas.end()) throw std::out_of_range("The table " + TypeName(type) + " is not registered");
  return *found->second;
}

void MasterData::InitIfNeed() {
  if (_isInited) return;
  // Drops what an earlier attempt left when it threw, or its tables would count as registered
  // twice.
  _datas.clear();
  for (const auto& entry : _masterDataList->Scriptables) {
    Asset& table = *entry;
    const bool added = _datas.try_emplace(typeid(table), &table).second;
    if (!added) throw std::invalid_argument("The table " + TypeName(typeid(table)) + " is registered twice");
  }
  _isInited = true;
}

}  // namespace vesk
