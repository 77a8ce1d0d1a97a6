/// How much each card effect gives at each rarity and level, and the texts that say so. Rates are fractions.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/Localize/TextKey.h"
#include "game/Scripts/MasterDatas/Cards/CardListInfo.h"

namespace vesk {

struct CardEffectParameter {
  void Describe(Fields& f);

  float BaseParameter = 0;
  /// For each level.
  float AddParameter = 0;
};

struct CardEffect {
  void Describe(Fields& f);

  vesk::CardEffectType CardEffectType{};
  CardEffectParameter FirstParameter;
  CardEffectParameter SecondParameter;
};

struct CardEffectGroupWithRarity {
  void Describe(Fields& f) { f("CardEffects", CardEffects); }

  std::vector<CardEffect> CardEffects;
};

struct CardEffectTypeDescriptionFormat {
  void Describe(Fields& f);

  vesk::CardEffectType CardEffectType{};
  std::string DescriptionFormat;
  /// Takes the percentage as its one argument.
  TextKey DescriptionKey;
};

class CardEffectInfo : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// These three give null where the table has no such entry.
  const CardEffectGroupWithRarity* GetCardEffectGroup(int rarity) const;
  const CardEffect* GetCardEffects(CardEffectType effectType, int rarity) const;
  const CardEffectTypeDescriptionFormat* GetCardEffectTypeDescriptionFormat(CardEffectType effectType) const;

  /// In steps of 0.1 %.
  static float CalcRate(const CardEffectParameter& parameter, int level);
  float GetRate(CardEffectType effectType, int rarity, int level, bool isSecondValue) const;

  /// The sum over records that have an `ID` and a `Lv`, as `record` finds them in the items of `ownedCards`. Unknown
  /// cards give nothing.
  template <class OwnedCards, class Projection = std::identity>
  float GetTotalRate(CardEffectType effectType, const OwnedCards& ownedCards, Projection record = {}) const {
    float total = 0;
    for (const auto& item : ownedCards) {
      const auto& owned = std::invoke(record, item);
      AddRateOfCard(total, effectType, owned.ID, owned.Lv);
    }
    return total;
  }

  std::vector<std::string> GetRarityNames() const;
  std::string GetRarityName(int rarity) const;

  /// Empty for an effect that has no text.
  std::string GetDescription(CardEffectType effectType, float rate) const;
  std::string GetDescription(CardEffectType effectType, float rate, float nextRate) const;

  /// The text of one of the effects in a view record of a card. It shows the gain once the next level can be bought.
  template <class Card>
  requires std::is_class_v<Card> std::string GetDescription(const Card& card, std::size_t effectIndex)
  const {
    const CardEffectType effectType = card.CardEffectType.at(effectIndex);
    const float rate = GetRate(effectType, card.Rarity, card.Level, false);
    if (card.Level >= card.MaxLevel || card.Progress < card.MaxProgress) return GetDescription(effectType, rate);
    return GetDescription(effectType, rate, GetRate(effectType, card.Rarity, card.Level + 1, false));
  }

  std::vector<CardEffectGroupWithRarity> CardEffectsWithRarity;
  std::vector<CardEffectTypeDescriptionFormat> CardEffectTypeDescriptionFormats;
  /// Only their number counts; the names shown are texts.
  std::vector<std::string> CardRarityNames;

 private:
  void AddRateOfCard(float& total, CardEffectType effectType, int id, int level) const;
  std::string DescribeEffect(CardEffectType effectType, const std::string& amount) const;
};

}  // namespace vesk
