/// All the packs of the game: `GetData<PackCatalogue>()`.
#pragma once

#include <vector>

#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"

namespace vesk {

class PackCatalogue : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// The first pack of that kind. Null where there is none, or where it is not a `T`.
  template <class T = PackDefinition>
  const T* GetPack(IAPItemConsumableKind kind) const {
    for (const auto& pack : _packs) {
      if (pack->ItemKind() == kind) return dynamic_cast<const T*>(pack.Get());
    }
    return nullptr;
  }

 private:
  std::vector<Ref<PackDefinition>> _packs;
};

}  // namespace vesk
