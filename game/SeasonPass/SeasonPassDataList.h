/// The season pass's reward table: one row a level, each with a free cell and a premium cell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/EndlessOffer/EndlessOfferData.h"

namespace vesk {

struct SeasonPassRewardData {
  void Describe(Fields& f);

  std::vector<ItemCountData> FreeItemDataList;
  std::vector<ItemCountData> PassItemDataList;
};

class SeasonPassDataList : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// Rebuilds `Data` from `str`, the authors' tab-separated sheet: a level label, the free rewards and the premium
  /// rewards, which may go on over the following lines that hold no tab. Bad labels and amounts are logged and skipped.
  void Create();
  /// "ジェム×50, スキル通貨×10" and the like, in the order written.
  static std::vector<ItemCountData> ParseRewards(std::string_view text);
  /// Throws `std::invalid_argument` for a name that is no reward's.
  static CurrencyKindDouble ParseItemType(std::string_view name);

  /// Row i is level i, from 0.
  std::vector<SeasonPassRewardData> Data;
  std::string str;
};

}  // namespace vesk
