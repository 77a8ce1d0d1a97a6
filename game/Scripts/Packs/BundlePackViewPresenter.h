/// Shows what a bundle holds, one row for each sort of goods. The rows of what it lacks are hidden.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"

namespace vesk {

class IconTextView;

class BundlePackViewPresenter : public Component {
 public:
  void Describe(Fields& f) override;

  /// A kind that is not a bundle leaves the rows as they are.
  void Init(IAPItemConsumableKind kind);

  IAPItemConsumableKind ItemKind{};

 private:
  using CurrencyAmountIconText = Serialize::KeyAndValue<CurrencyKindDouble, Ref<IconTextView>>;
  using InventoryItemAmountIconText = Serialize::KeyAndValue<InventoryItemKind, Ref<IconTextView>>;
  using CardAmountIconText = Serialize::KeyAndValue<int, Ref<IconTextView>>;

  void Started() override { Init(ItemKind); }

  void ShowCurrencies(const IAPItemBundle& bundle) const;
  void ShowInventoryItems(const IAPItemBundle& bundle) const;
  void ShowCards(const IAPItemBundle& bundle) const;
  void ShowBonuses(const IAPItemBundle& bundle) const;

  std::vector<CurrencyAmountIconText> _iconTextsCurrency;
  std::vector<InventoryItemAmountIconText> _iconTextsInventory;
  std::vector<CardAmountIconText> _iconTextsCard;
  /// These two are never hidden.
  Ref<IconTextView> _iconTextBonusCash;
  Ref<IconTextView> _iconTextBonusProduct;
};

}  // namespace vesk
