/// The odds of each rarity in a card draw, by the player's draw level.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace vesk {

struct RarityRateGroup {
  void Describe(Fields& f);

  /// Weights, by rarity.
  std::vector<float> RarityRates;
};

class CardGachaInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  /// Levels past the table keep its last weights.
  const std::vector<float>& GetRarityRates(int lvIndex) const;

  int RandomRarity(int index) const;
  /// The rarity that a roll from 0 to 1 gives.
  int RarityOfRoll(int index, float roll) const;

  std::vector<RarityRateGroup> RarityRates;
};

}  // namespace vesk
