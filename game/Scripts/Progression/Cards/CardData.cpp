/*
 * Joins a card's table entry with the player's copies into a snapshot: level and progress are
 * copied, so later changes to the owned card do not show in it. Texts fall back to the table's own
 * when the localizer lacks the key.
 */
#include "game/Scripts/Progression/Cards/CardData.h"

#include "framework/Localize/Localizer.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"

namespace vesk {
namespace {

std::string TextOr(const std::string& key, const std::string& fallback) {
  return Localizer::CanLocalize(key) ? Localizer::Localize(key) : fallback;
}

}  // namespace

CardData::CardData(const CardInfo& card, const OwnedCardData& owned, int rarity, bool isNew)
    : ID(card.ID),
      Icon(card.Icon),
      Name(TextOr(card.NameKey(), card.Name)),
      Description(TextOr(card.DescriptionKey(), card.Description)),
      Rarity(rarity),
      Level(owned.Lv),
      Progress(owned.Progress),
      MaxProgress(owned.NeedCountForLvUp()),
      IsNew(isNew),
      CardEffectType(card.CardEffectType) {}

}  // namespace vesk
