/*
 * Reads the rarity table from its asset and answers lookups by position, so a rarity is known only
 * by its index in `_rarities`.
 */
#include "game/Scripts/MasterDatas/Heroes/RarityListInfo.h"

#include "engine/assets/Fields.h"
#include "game/Scripts/MasterDatas/Lookup.h"

namespace vesk {

void RarityData::Describe(Fields& f) {
  f.Required("Color", Color);
  f("Name", Name);
  f.Required("NameKey", NameKey);
}

void RarityListInfo::Describe(Fields& f) { f("rarities", _rarities); }

const RarityData* RarityListInfo::GetRarity(int rarity) const { return EntryAt(_rarities, rarity); }

}  // namespace vesk
