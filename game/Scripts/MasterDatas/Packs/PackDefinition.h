/// What the packs contain. The class of a definition tells how its goods are granted.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/TimeSpan.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "framework/Localize/SerializableDictionary.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

/// A plain one is a pack whose goods some feature grants by its kind or id.
class PackDefinition : public Asset {
 public:
  void Describe(Fields& f) override;

  const std::string& Id() const { return _id; }
  IAPItemConsumableKind ItemKind() const { return _itemKind; }
  virtual std::string DisplayName() const { return _displayName; }

 private:
  std::string _id;
  IAPItemConsumableKind _itemKind{};
  std::string _displayName;
};

using CurrencyDoubleKeyValue = Serialize::KeyAndValue<CurrencyKindDouble, double>;
using InventoryItemKeyValue = Serialize::KeyAndValue<InventoryItemKind, int>;
/// A rarity, and the number of cards to draw of it.
using CardAmountKeyValue = Serialize::KeyAndValue<int, int>;

class IAPItemBundle : public PackDefinition {
 public:
  void Describe(Fields& f) override;

  /// Only the first entry of a kind counts; without one, the answer is 0.
  double GetCurrencyAmount(CurrencyKindDouble kind) const;
  int GetInventoryItemAmount(InventoryItemKind kind) const;

  std::vector<CurrencyDoubleKeyValue> CurrencyDoubleAmounts;
  std::vector<InventoryItemKeyValue> InventoryItemAmounts;
  std::vector<CardAmountKeyValue> CardAmounts;
  int BonusCashHour = 0;
  int BonusProductHour = 0;
};

class IAPItemGemPack : public PackDefinition {
 public:
  void Describe(Fields& f) override;

  int Amount = 0;
};

class IAPItemSkillEnergyPack : public PackDefinition {
 public:
  void Describe(Fields& f) override;

  /// Potions.
  int Amount = 0;
};

class IAPItemLimitedBonusPack : public PackDefinition {
 public:
  void Describe(Fields& f) override;

  int Day = 0;
  int Hour = 0;
};

/// A pack that switches interstitials and app-open ads off for a term.
class IAPItemLimitedNoAd : public PackDefinition {
 public:
  void Describe(Fields& f) override;
  TimeSpan Term() const { return TimeSpan::FromDays(Day) + TimeSpan::FromHours(Hour); }

  int Day = 0;
  int Hour = 0;
};

class IAPItemAdSkipTicket : public PackDefinition {
 public:
  void Describe(Fields& f) override;
  std::string DisplayName() const override { return "AdSkipTicket"; }

  int TicketNum = 5;
};

class IAPItemMergeGameCash : public PackDefinition {
 public:
  void Describe(Fields& f) override;
  std::string DisplayName() const override { return "mMergeGameCash"; }

  int CashNum = 100;
};

}  // namespace vesk
