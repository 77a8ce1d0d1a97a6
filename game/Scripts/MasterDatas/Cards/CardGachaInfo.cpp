/*
 * Draws a rarity by weight: the level picks a row, and one random roll is held against the running
 * share of its weights. The weights need no fixed sum, as the row's total divides them.
 */
#include "game/Scripts/MasterDatas/Cards/CardGachaInfo.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace vesk {

void RarityRateGroup::Describe(Fields& f) {
  f("RarityRates", RarityRates);
  f.Check(std::ranges::all_of(RarityRates, [](float weight) { return weight >= 0; }), "a weight cannot be negative");
}

void CardGachaInfo::Describe(Fields& f) {
  f("RarityRates", RarityRates);
  for (const RarityRateGroup& level : RarityRates) {
    f.Check(level.RarityRates.size() <= RarityRates.size(),
            "the odds need at least as many levels as there are rarities");
  }
}

// The index must not be negative and the table needs a row, or at() throws.
const std::vector<float>& CardGachaInfo::GetRarityRates(int lvIndex) const {
  const int last = static_cast<int>(RarityRates.size()) - 1;
  return RarityRates.at(static_cast<std::size_t>(std::min(lvIndex, last))).RarityRates;
}

int CardGachaInfo::RandomRarity(int index) const { return RarityOfRoll(index, GameRandom().Value()); }

// With weights 70, 25 and 5, a roll of 0.8 passes 0.7 and stops below 0.95, giving rarity 1. A row
// that sums to 0 gives rarity 0.
int CardGachaInfo::RarityOfRoll(int index, float roll) const {
  const std::vector<float>& weights = GetRarityRates(index);
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.0F);
  float total = 0;
  for (std::size_t rarity = 0; sum > 0 && rarity < weights.size(); ++rarity) {
    total += weights[rarity];
    if (roll < total / sum) return static_cast<int>(rarity);
  }
  return 0;
}

}  // namespace vesk
