/// The cards, which are passive boosts, by rarity.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace vesk {

enum class CardEffectType { AllUnitHP = 0, AllUnitDamage = 1, BaseHP = 2, FoodProductionSpeed = 3, CoinsGained = 4 };
EnumNames NamesOf(CardEffectType);

class CardInfo : public Asset {
 public:
  static constexpr int MaxLevel = 49;

  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  std::string NameKey() const;
  std::string DescriptionKey() const;

  /// The rarity times 100, plus the position among the cards of that rarity.
  int ID = 0;
  std::vector<vesk::CardEffectType> CardEffectType;
  std::string Name;
  std::string Description;
  Sprite Icon;
};

struct CardInfoGroup {
  void Describe(Fields& f) { f("Cards", Cards); }

  std::vector<Ref<CardInfo>> Cards;
};

class CardListInfo : public Asset {
 public:
  struct CardAndRarity {
    const CardInfo& card;
    int rarity;
  };

  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// Empty for a rarity that does not exist.
  const std::vector<Ref<CardInfo>>& GetRaritiesOf(int rarity) const;
  std::optional<CardAndRarity> GetCardAndRarity(int id) const;

  std::vector<CardInfoGroup> CardInfosWithRarity;
};

}  // namespace vesk
