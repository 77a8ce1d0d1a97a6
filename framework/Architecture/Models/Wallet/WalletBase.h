/// The body of the wallets and the inventory: a balance and a total spent for each kind. A change stays in memory until
/// the wallet is saved.
#pragma once

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/ScriptableModelBase.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

template <class T>
class RCValue;

/// The most of one kind that a wallet holds; `Add` stops here. A double holds any finite amount. Keys and tickets come
/// a few a day, and a billion leaves room in an `int` for the counts that they are added to, such as the runs left.
template <class Amount>
inline constexpr Amount kMostAmount = std::numeric_limits<Amount>::max();
template <>
inline constexpr int kMostAmount<int> = 1'000'000'000;

/// A wallet's balances or totals spent, as they are saved. A kind that no version has, or an amount below nought or
/// past `kMostAmount`, counts as damage.
template <class Kind, class Amount>
struct WalletAmounts : OrderedMap<Kind, Amount> {};

template <class Kind, class Amount>
void Visit(Fields& f, WalletAmounts<Kind, Amount>& amounts) {
  Visit(f, static_cast<OrderedMap<Kind, Amount>&>(amounts));
  static const EnumNames kinds = NamesOf(Kind{});
  const auto isKind = [](Kind kind) {
    return std::ranges::any_of(kinds, [kind](const EnumName& name) { return name.number == static_cast<int>(kind); });
  };
  f.Check(std::ranges::all_of(amounts,
                              [&isKind](const auto& entry) {
                                return isKind(entry.first) && entry.second >= 0 && entry.second <= kMostAmount<Amount>;
                              }),
          "no wallet holds such a kind, or such an amount of it");
}

template <class Kind, class Amount>
class WalletBase : public ScriptableSavableModelBase {
 public:
  using Amounts = WalletAmounts<Kind, Amount>;

  void Describe(Fields& f) override;

  const Amounts& Items();
  const Amounts& UsedItemCounts();
  Amount GetCount(Kind kind);
  Amount GetUsedCount(Kind kind);

  /// Ignores an amount that is not positive and finite, and stops at `kMostAmount`. A lock does not hinder it.
  void Add(Kind kind, Amount amount);

  bool CanUse(Kind kind, Amount need);
  /// Only reports whether the spend would succeed now; it holds nothing back.
  void ReserveUse(Kind kind, Amount need);
  /// A locked kind is refused without `OnUseFailure`. A spend saves every model when the frame ends, so that what it
  /// paid for must be granted in the same frame.
  bool TryUse(Kind kind, Amount need);

  /// Locks are not saved.
  void Lock(Kind kind);
  void Unlock(Kind kind);
  bool IsLocked(Kind kind) const { return _lockedItems.contains(kind); }

  bool LoadFirst() const override { return true; }
  void Load() override;
  void Save() override;
  void CloudCheck() override;
  void CloudLoad() override;
  void CloudSave() override;

  /// With the previous balance and the current one.
  Signal<Kind, Amount, Amount> OnValueChanged;
  Signal<Kind, Amount> OnUseSuccess;
  Signal<Kind, Amount> OnUseFailure;
  Signal<Kind, Amount> OnUseReserveSuccess;
  Signal<Kind, Amount> OnUseReserveFailure;
  Signal<Kind, bool> OnLockStateChanged;

 protected:
  WalletBase(const char* saveKey, const char* saveKeyUsed) : _saveKey(saveKey), _saveKeyUsed(saveKeyUsed) {}

  void SetBalance(Kind kind, Amount balance);

 private:
  struct ItemKindCount {
    void Describe(Fields& f);

    Kind ItemKind{};
    Ref<RCValue<Amount>> Count;
  };

  const char* _saveKey;
  const char* _saveKeyUsed;
  std::vector<ItemKindCount> _defaultItemCounts;
  Amounts _items;
  Amounts _usedItemCounts;
  std::set<Kind> _lockedItems;
};

}  // namespace vesk
