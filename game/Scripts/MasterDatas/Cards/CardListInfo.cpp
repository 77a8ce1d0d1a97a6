/*
 * Holds the cards in groups, where a group's place is the rarity, and ties each card's id to its
 * place. The content check enforces that numbering, and the id leads both to the card's text keys
 * and back to the card with its rarity. That search walks the groups and does not work the rarity
 * out from the number.
 */
#include "game/Scripts/MasterDatas/Cards/CardListInfo.h"

#include "engine/core/Format.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {
namespace {

// Also the room in a group: a 101st card of rarity 0 would need id 100, the first id of rarity 1.
constexpr int kIdsPerRarity = 100;

}  // namespace

EnumNames NamesOf(CardEffectType) {
  using enum CardEffectType;
  return {{"AllUnitHP", AllUnitHP},
          {"AllUnitDamage", AllUnitDamage},
          {"BaseHP", BaseHP},
          {"FoodProductionSpeed", FoodProductionSpeed},
          {"CoinsGained", CoinsGained}};
}

void CardInfo::Describe(Fields& f) {
  f.Required("ID", ID);
  f("CardEffectType", CardEffectType);
  f("Name", Name);
  f("Description", Description);
  f.Required("Icon", Icon);
  f.Check(!CardEffectType.empty(), "a card needs an effect");
}

void CardInfo::Check(ContentCheck& check) {
  RequireText(check, *this, NameKey());
  RequireText(check, *this, DescriptionKey());
}

// Padded to three digits: id 7 gives "card_name_007".
std::string CardInfo::NameKey() const { return Format("card_name_{0:000}", ID); }
std::string CardInfo::DescriptionKey() const { return Format("card_description_{0:000}", ID); }

void CardListInfo::Describe(Fields& f) { f("CardInfosWithRarity", CardInfosWithRarity); }

void CardListInfo::Check(ContentCheck& check) {
  for (int rarity = 0; rarity < std::ssize(CardInfosWithRarity); ++rarity) {
    check.Require(!GetRaritiesOf(rarity).empty(), GetSource(), Format("the rarity {0} has no card to draw", rarity));
    // The third card of rarity 2 must have id 202, so a card inserted in the middle shifts the id
    // expected of those behind it.
    int id = rarity * kIdsPerRarity;
    for (const Ref<CardInfo>& card : GetRaritiesOf(rarity)) {
      check.Require(card->ID == id, card->GetSource(), Format("by its place this card's id is {0}", id));
      ++id;
    }
  }
}

const std::vector<Ref<CardInfo>>& CardListInfo::GetRaritiesOf(int rarity) const {
  // Static, because the reference returned must outlive the call.
  static const std::vector<Ref<CardInfo>> none;
  const CardInfoGroup* group = EntryAt(CardInfosWithRarity, rarity);
  return group ? group->Cards : none;
}

std::optional<CardListInfo::CardAndRarity> CardListInfo::GetCardAndRarity(int id) const {
  for (int rarity = 0; rarity < std::ssize(CardInfosWithRarity); ++rarity) {
    const CardInfo* found = FirstWhere(GetRaritiesOf(rarity), [id](const CardInfo& card) { return card.ID == id; });
    if (found) return CardAndRarity{*found, rarity};
  }
  return std::nullopt;
}

}  // namespace vesk
