/// The endless offer's ladder of steps, and the reward items that it, the season pass and the login bonus pay.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

/// A currency and an amount of it.
struct ItemCountData {
  void Describe(Fields& f);

  /// Through the endless offer's list of icons.
  Sprite GetSprite() const;

  CurrencyKindDouble ItemType = CurrencyKindDouble::Gem;
  int Count = 0;
};

/// One step of the ladder: free, or bought as a pack of one of the endless offer's kinds.
struct EndlessOfferRewardData {
  void Describe(Fields& f);

  bool IsPurchase = false;
  IAPItemConsumableKind Type = IAPItemConsumableKind::ENDLESS_OFFER_1;
  std::vector<ItemCountData> ItemDataList;
};

class EndlessOfferDataList : public Asset {
 public:
  /// Steps before it come once a cycle; from it on, the ladder repeats them for ever.
  static constexpr int kFirstRepeated = 11;

  void Describe(Fields& f) override;

  /// The paid step that is sold as the pack of this kind; null for a kind that no step sells.
  const EndlessOfferRewardData* FindPaidStep(IAPItemConsumableKind kind) const;

  std::vector<EndlessOfferRewardData> endlessOfferDataList;
};

}  // namespace vesk
