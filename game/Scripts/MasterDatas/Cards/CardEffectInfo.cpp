/*
 * Turns the table of card effects into rates and into the texts shown for them. A rate is found by
 * rarity, then by effect type, and grows in a straight line with the level; the texts take
 * finished rates and look up only their wording. Lookups that miss give null, which becomes a rate
 * of 0 or an empty text, so a gap in the table adds nothing instead of failing.
 */
#include "game/Scripts/MasterDatas/Cards/CardEffectInfo.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {
namespace {

// For display only: 0.124 shows as 12, while the rate itself keeps its tenths of a percent.
int Percent(float rate) { return RoundToInt(rate * 100); }

// Rarities count from 0 in code and from 1 in the text keys: rarity 0 is "rarity_1".
std::string RarityKey(int rarity) { return "rarity_" + std::to_string(rarity + 1); }

}  // namespace

void CardEffectParameter::Describe(Fields& f) {
  f("BaseParameter", BaseParameter);
  f("AddParameter", AddParameter);
}

void CardEffect::Describe(Fields& f) {
  f.Required("CardEffectType", CardEffectType);
  f("FirstParameter", FirstParameter);
  f("SecondParameter", SecondParameter);
}

void CardEffectTypeDescriptionFormat::Describe(Fields& f) {
  f.Required("CardEffectType", CardEffectType);
  f("DescriptionFormat", DescriptionFormat);
  f.Required("DescriptionKey", DescriptionKey);
}

void CardEffectInfo::Describe(Fields& f) {
  f("CardEffectsWithRarity", CardEffectsWithRarity);
  f("CardEffectTypeDescriptionFormats", CardEffectTypeDescriptionFormats);
  f("CardRarityNames", CardRarityNames);
  // One rarity indexes both lists, so a difference in length would leave some rarity without a
  // name or without rates.
  f.Check(CardRarityNames.size() == CardEffectsWithRarity.size(), "each rarity needs a name and its effects");
}

void CardEffectInfo::Check(ContentCheck& check) {
  for (int rarity = 0; rarity < std::ssize(CardRarityNames); ++rarity) RequireText(check, *this, RarityKey(rarity));
}

const CardEffectGroupWithRarity* CardEffectInfo::GetCardEffectGroup(int rarity) const {
  return EntryAt(CardEffectsWithRarity, rarity);
}

const CardEffect* CardEffectInfo::GetCardEffects(CardEffectType effectType, int rarity) const {
  const CardEffectGroupWithRarity* group = GetCardEffectGroup(rarity);
  if (!group) return nullptr;
  return FirstWhere(group->CardEffects, [=](const CardEffect& effect) { return effect.CardEffectType == effectType; });
}

const CardEffectTypeDescriptionFormat* CardEffectInfo::GetCardEffectTypeDescriptionFormat(
    CardEffectType effectType) const {
  return FirstWhere(CardEffectTypeDescriptionFormats,
                    [=](const auto& format) { return format.CardEffectType == effectType; });
}

// Level 0 gives the base alone. A base of 0.05 with 0.0123 a level makes 0.0869 at level 3, which
// is 86.9 steps and so becomes 0.087.
float CardEffectInfo::CalcRate(const CardEffectParameter& parameter, int level) {
  constexpr float kSteps = 1000;
  return std::nearbyint((parameter.BaseParameter + parameter.AddParameter * static_cast<float>(level)) * kSteps) /
         kSteps;
}

float CardEffectInfo::GetRate(CardEffectType effectType, int rarity, int level, bool isSecondValue) const {
  const CardEffect* effect = GetCardEffects(effectType, rarity);
  return effect ? CalcRate(isSecondValue ? effect->SecondParameter : effect->FirstParameter, level) : 0;
}

// Only the first parameter counts, and a card that lists the effect twice adds its rate twice. The
// rarity comes from the card's place in the card list.
void CardEffectInfo::AddRateOfCard(float& total, CardEffectType effectType, int id, int level) const {
  const auto found = GetData<CardListInfo>().GetCardAndRarity(id);
  if (!found) return;
  for (const CardEffectType given : found->card.CardEffectType) {
    if (given == effectType) total += GetRate(effectType, found->rarity, level, false);
  }
}

std::vector<std::string> CardEffectInfo::GetRarityNames() const {
  std::vector<std::string> names;
  for (int rarity = 0; rarity < std::ssize(CardRarityNames); ++rarity) names.push_back(GetRarityName(rarity));
  return names;
}

std::string CardEffectInfo::GetRarityName(int rarity) const {
  return EntryAt(CardRarityNames, rarity) ? Localizer::Localize(RarityKey(rarity)) : "";
}

std::string CardEffectInfo::GetDescription(CardEffectType effectType, float rate) const {
  return DescribeEffect(effectType, Format("{0}%", Percent(rate)));
}

std::string CardEffectInfo::GetDescription(CardEffectType effectType, float rate, float nextRate) const {
  return DescribeEffect(effectType,
                        Format("{0}% <color=#0F0>(+{1}%)</color>", Percent(rate), Percent(nextRate) - Percent(rate)));
}

std::string CardEffectInfo::DescribeEffect(CardEffectType effectType, const std::string& amount) const {
  const CardEffectTypeDescriptionFormat* format = GetCardEffectTypeDescriptionFormat(effectType);
  return format ? Localizer::Localize(format->DescriptionKey, amount) : "";
}

}  // namespace vesk
