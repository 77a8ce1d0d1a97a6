#include "framework/Architecture/Models/Wallet/WalletBase.h"

#include <cmath>
#include <limits>

#include "framework/Architecture/Models/Counts.h"
#include "framework/Architecture/Models/SaveModel.h"
#include "framework/RemoteConfig/RCValue.h"

namespace vesk {
namespace {

/// `amount` is not negative.
template <class Amount>
Amount CappedSum(Amount total, Amount amount) {
  constexpr Amount kLargest = kMostAmount<Amount>;
  return total > kLargest - amount ? kLargest : std::min(total + amount, kLargest);
}

}  // namespace

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::ItemKindCount::Describe(Fields& f) {
  f.Required("ItemKind", ItemKind);
  f("Count", Count);
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::Describe(Fields& f) {
  f("defaultItemCounts", _defaultItemCounts);
  std::set<Kind> listed;
  for (const ItemKindCount& entry : _defaultItemCounts) {
    f.Check(listed.insert(entry.ItemKind).second, "a kind has two starting amounts");
  }
}

template <class Kind, class Amount>
auto WalletBase<Kind, Amount>::Items() -> const Amounts& {
  Load();
  return _items;
}

template <class Kind, class Amount>
auto WalletBase<Kind, Amount>::UsedItemCounts() -> const Amounts& {
  Load();
  return _usedItemCounts;
}

template <class Kind, class Amount>
Amount WalletBase<Kind, Amount>::GetCount(Kind kind) {
  return CountOf(Items(), kind);
}

template <class Kind, class Amount>
Amount WalletBase<Kind, Amount>::GetUsedCount(Kind kind) {
  return CountOf(UsedItemCounts(), kind);
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::Add(Kind kind, Amount amount) {
  if (amount > 0 && std::isfinite(amount)) SetBalance(kind, CappedSum(GetCount(kind), amount));
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::SetBalance(Kind kind, Amount balance) {
  const Amount previous = GetCount(kind);
  _items[kind] = balance;
  OnValueChanged.Raise(kind, previous, balance);
}

template <class Kind, class Amount>
bool WalletBase<Kind, Amount>::CanUse(Kind kind, Amount need) {
  if (IsLocked(kind) || need < 0 || !std::isfinite(need)) return false;
  Load();
  // Asking enters the kind in both maps, so the next save holds it.
  _usedItemCounts[kind];
  return need <= _items[kind];
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::ReserveUse(Kind kind, Amount need) {
  (CanUse(kind, need) ? OnUseReserveSuccess : OnUseReserveFailure).Raise(kind, need);
}

template <class Kind, class Amount>
bool WalletBase<Kind, Amount>::TryUse(Kind kind, Amount need) {
  if (IsLocked(kind)) return false;
  if (!CanUse(kind, need)) {
    OnUseFailure.Raise(kind, need);
    return false;
  }
  _usedItemCounts[kind] = CappedSum(GetUsedCount(kind), need);
  SetBalance(kind, GetCount(kind) - need);
  OnUseSuccess.Raise(kind, need);
  // A price on disk without its goods, or goods that a crash takes back, would both wrong the player.
  if (const Ref<Models> models = Models::Instance()) models->SaveAtEndOfFrame();
  return true;
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::Lock(Kind kind) {
  if (_lockedItems.insert(kind).second) OnLockStateChanged.Raise(kind, true);
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::Unlock(Kind kind) {
  if (_lockedItems.erase(kind) > 0) OnLockStateChanged.Raise(kind, false);
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::Load() {
  if (IsLoaded()) return;
  _items.clear();
  for (const ItemKindCount& entry : _defaultItemCounts) _items[entry.ItemKind] = entry.Count->AppliedValue;
  LoadRecord(_saveKey, _items);
  LoadRecord(_saveKeyUsed, _usedItemCounts);
  SetIsLoaded(true);
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::Save() {
  CloudData::Instance().Save(_saveKey, Items());
  CloudData::Instance().Save(_saveKeyUsed, UsedItemCounts());
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::CloudCheck() {
  CheckCloudRecord<Amounts>(_saveKey);
  CheckCloudRecord<Amounts>(_saveKeyUsed);
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::CloudLoad() {
  LoadCloudRecord(_saveKey, _items);
  LoadCloudRecord(_saveKeyUsed, _usedItemCounts);
}

template <class Kind, class Amount>
void WalletBase<Kind, Amount>::CloudSave() {
  CloudData::Instance().SaveCloud(_saveKey, Items());
  CloudData::Instance().SaveCloud(_saveKeyUsed, UsedItemCounts());
}

template class WalletBase<CurrencyKindDouble, double>;
template class WalletBase<InventoryItemKind, int>;
template class WalletBase<CurrencyKind, int>;

}  // namespace vesk
