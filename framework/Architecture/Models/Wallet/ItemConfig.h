/// The icons and names under which currencies and items are shown.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Architecture/Models/ScriptableModelBase.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

template <class Kind>
class ItemConfig : public ScriptableModelBase {
 public:
  struct Info {
    void Describe(Fields& f) {
      f.Required("ItemKind", ItemKind);
      f("Icon", Icon);
      f("Name", Name);
    }

    Kind ItemKind{};
    Sprite Icon;
    std::string Name;
  };

  void Describe(Fields& f) override { f("Infos", Infos); }

  /// The first entry of that kind. Where there is none this gives null, and the next two an empty value.
  const Info* GetInfo(Kind kind) const {
    for (const Info& info : Infos) {
      if (info.ItemKind == kind) return &info;
    }
    return nullptr;
  }

  Sprite GetIcon(Kind kind) const {
    const Info* info = GetInfo(kind);
    return info ? info->Icon : Sprite();
  }

  std::string GetName(Kind kind) const {
    const Info* info = GetInfo(kind);
    return info ? info->Name : std::string();
  }

  std::vector<Info> Infos;
};

class ModelCurrencyItemConfig : public ItemConfig<CurrencyKind> {};
class ModelInventoryItemConfig : public ItemConfig<InventoryItemKind> {};

using CurrencyKindInfo = ModelCurrencyItemConfig::Info;
using ItemKindInfo = ModelInventoryItemConfig::Info;

}  // namespace vesk
