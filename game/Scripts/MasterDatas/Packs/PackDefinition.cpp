/*
 * Reads the packs, one class for each way of granting goods. The `Describe` of a derived class
 * first calls that of `PackDefinition`, which reads the id, kind and display name, and then adds
 * its own fields. A new pack class has to make the same call, or its id stays empty.
 */
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"

#include "game/Scripts/MasterDatas/Lookup.h"

namespace vesk {
namespace {

// Entries of 50 and then 20 for the same kind give 50, not 70. The 0 for a missing kind converts
// to the amount's type, so one template serves both `double` and `int`.
template <class Kind, class Amount>
Amount FirstAmount(const std::vector<Serialize::KeyAndValue<Kind, Amount>>& entries, Kind kind) {
  const auto* entry = FirstWhere(entries, [kind](const auto& candidate) { return candidate.Key == kind; });
  return entry ? entry->Value : 0;
}

}  // namespace

void PackDefinition::Describe(Fields& f) {
  f.Required("id", _id);
  f.Required("itemKind", _itemKind);
  f("displayName", _displayName);
}

void IAPItemBundle::Describe(Fields& f) {
  PackDefinition::Describe(f);
  f("CurrencyDoubleAmounts", CurrencyDoubleAmounts);
  f("InventoryItemAmounts", InventoryItemAmounts);
  f("CardAmounts", CardAmounts);
  f("BonusCashHour", BonusCashHour);
  f("BonusProductHour", BonusProductHour);
}

double IAPItemBundle::GetCurrencyAmount(CurrencyKindDouble kind) const {
  return FirstAmount(CurrencyDoubleAmounts, kind);
}

int IAPItemBundle::GetInventoryItemAmount(InventoryItemKind kind) const {
  return FirstAmount(InventoryItemAmounts, kind);
}

void IAPItemGemPack::Describe(Fields& f) {
  PackDefinition::Describe(f);
  f("Amount", Amount);
}

void IAPItemSkillEnergyPack::Describe(Fields& f) {
  PackDefinition::Describe(f);
  f("Amount", Amount);
}

void IAPItemLimitedBonusPack::Describe(Fields& f) {
  PackDefinition::Describe(f);
  f("Day", Day);
  f("Hour", Hour);
}

void IAPItemLimitedNoAd::Describe(Fields& f) {
  PackDefinition::Describe(f);
  f("Day", Day);
  f("Hour", Hour);
  // Each part is tested by itself, so 2 days and -12 hours are refused although `Term` would come
  // to 36 hours.
  f.Check(Day >= 0 && Hour >= 0, "a no-ad term cannot be negative");
}

// The `displayName` read by the base does not reach `DisplayName`, which this class overrides with
// a fixed text.
void IAPItemAdSkipTicket::Describe(Fields& f) {
  PackDefinition::Describe(f);
  f("TicketNum", TicketNum);
}

void IAPItemMergeGameCash::Describe(Fields& f) {
  PackDefinition::Describe(f);
  f("CashNum", CashNum);
}

}  // namespace vesk
