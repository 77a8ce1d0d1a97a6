#include "game/Scripts/Packs/PackCatalogue.h"

#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {

void PackCatalogue::Describe(Fields& f) { f("packs", _packs); }

void PackCatalogue::Check(ContentCheck& check) {
  // A second pack of one kind could never be found.
  RequireUniqueIds(check, *this, _packs, [](const auto& pack) { return static_cast<int>(pack->ItemKind()); });
}

}  // namespace vesk
