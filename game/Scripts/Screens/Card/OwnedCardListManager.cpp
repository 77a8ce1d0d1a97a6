/*
 * Lists the owned cards as tiles and keeps them in step with draws and upgrades. Two vectors run
 * in parallel: the record at an index in _cardDatas belongs to the tile at the same index in
 * _cardTileView, and the tile's place under its parent matches too. ViewCard fills both from the
 * tables and the saved cards, and OnDrawCard later updates a record or inserts one in order.
 * Indices move with each insertion, so taps and upgrades find their card by id through IndexOf.
 */
#include "game/Scripts/Screens/Card/OwnedCardListManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "game/Scripts/MasterDatas/Cards/CardEffectInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/PopUps/Cards/PopUpCardProfile.h"
#include "game/Scripts/PopUps/Cards/PopUpCardTotalBoost.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"
#include "game/Scripts/Views/Cards/CardTileView.h"

namespace vesk {
namespace {

// The total boost pop-up lists its lines in this order.
constexpr std::array kEffectTypes{CardEffectType::AllUnitHP, CardEffectType::AllUnitDamage, CardEffectType::BaseHP,
                                  CardEffectType::FoodProductionSpeed, CardEffectType::CoinsGained};

// A reference to the model's own map, so a level raised through it changes the data that is saved.
OrderedMap<int, OwnedCardData>& Owned() { return GetModel<ModelOwnedCards>().Data.OwnedCards; }

/// Whether `listed` comes after a new card, in the list's order of rarity and then id.
bool ComesAfter(const CardData& listed, const CardData& drawn) {
  // Rarity falls along the list and ids rise within a rarity. For a drawn card of rarity 3 and id
  // 5, a listed card of rarity 2 comes after it, as does rarity 3 with id 7, but not rarity 3 with
  // id 2.
  return listed.Rarity < drawn.Rarity || (listed.Rarity == drawn.Rarity && listed.ID >= drawn.ID);
}

}  // namespace

void OwnedCardListManager::Describe(Fields& f) {
  f("tileTemplate", _tileTemplate);
  f("cardTileViewParent", _cardTileViewParent);
  f("infoButton", _infoButton);
  f.Optional("emptyHint", _emptyHint);
}

void OwnedCardListManager::Woke() {
  // The list is built before draws are followed, so OnDrawCard works on a complete one.
  ViewCard();
  CardGachaManager::OnDrawCard().Add(this, &OwnedCardListManager::OnDrawCard);
  // A scene without the card pop-ups still lists the cards.
  const auto popUps = PopUpManager::Instance();
  if (const Ref<PopUpCardProfile> profile = popUps ? popUps->Get<PopUpCardProfile>(PopUpKey::CARD_PROFILE) : nullptr) {
    profile->OnUpgrade.Add(this, &OwnedCardListManager::OnUpgrade);
  }
  _infoButton->OnClick.Add(this, &OwnedCardListManager::OnClickRuneInfoButton);
}

// Saved cards that the tables lack are not shown: the walk goes by the tables.
void OwnedCardListManager::ViewCard() {
  // Appends without clearing, so a second call would list the cards twice. The order within a
  // rarity is the table's; it has to be by rising id for the insertion in OnDrawCard to agree with
  // it.
  const CardListInfo& list = GetData<CardListInfo>();
  // The index is signed so that the loop can end below zero; an empty table starts at -1 and shows
  // nothing.
  for (int rarity = std::ssize(list.CardInfosWithRarity) - 1; rarity >= 0; --rarity) {
    for (const Ref<CardInfo>& card : list.GetRaritiesOf(rarity)) {
      const OwnedCardData* owned = Owned().Find(card->ID);
      if (!owned) continue;
      _cardDatas.emplace_back(*card, *owned, rarity, false);
      // The tile reads its record from _cardDatas, so the record has to be added first.
      MakeTile(_cardDatas.size() - 1);
    }
  }
  RefreshHint();
}

void OwnedCardListManager::OnDrawCard(const CardData& cardData) {
  if (const std::ptrdiff_t same = IndexOf(cardData.ID); same >= 0) {
    // A copy does not make a known card new again.
    const bool isStillNew = _cardDatas[static_cast<std::size_t>(same)].IsNew;
    // The whole record is replaced, its flag included, which is why the old flag was read
    // beforehand.
    _cardDatas[static_cast<std::size_t>(same)] = cardData;
    _cardDatas[static_cast<std::size_t>(same)].IsNew = isStillNew || cardData.IsNew;
    SetUpTile(static_cast<std::size_t>(same));
    return;
  }
  // When no listed card comes after the new one, this is the end, and the card is appended.
  const auto after =
      std::ranges::find_if(_cardDatas, [&](const CardData& listed) { return ComesAfter(listed, cardData); });
  // Taken before the insertion, which makes the iterator invalid.
  const auto index = static_cast<std::size_t>(after - _cardDatas.begin());
  _cardDatas.insert(after, cardData);
  MakeTile(index);
  RefreshHint();
}

void OwnedCardListManager::OnUpgrade(const CardData& cardData) {
  OwnedCardData* owned = Owned().Find(cardData.ID);
  const std::ptrdiff_t index = IndexOf(cardData.ID);
  // The card must be both saved and listed, have what the next level costs, and be below the last
  // level; otherwise nothing changes.
  if (!owned || index < 0 || !owned->CanLvUp() || owned->Lv >= CardInfo::MaxLevel) return;
  Profile().PlayParticle();
  owned->LvUp();
  // The level is paid for with copies: both reach the disk at once.
  GetModel<ModelOwnedCards>().Save();
  Models::Instance()->Save();

  // The record is a separate copy of the saved card, so its level, need and progress are taken
  // over again before the profile and the tile are redrawn from it.
  CardData& record = _cardDatas[static_cast<std::size_t>(index)];
  record.SetLevel(owned->Lv);
  record.SetMaxProgress(owned->NeedCountForLvUp());
  record.SetProgress(owned->Progress);
  Profile().SetProfile(record);
  SetUpTile(static_cast<std::size_t>(index));
}

void OwnedCardListManager::OnClickRuneInfoButton() {
  const CardEffectInfo& effects = GetData<CardEffectInfo>();
  std::vector<std::string> lines;
  // An effect whose total is zero gets no line.
  for (const CardEffectType type : kEffectTypes) {
    const float total = effects.GetTotalRate(type, Owned(), &OrderedMap<int, OwnedCardData>::Entry::second);
    if (total != 0) lines.push_back(effects.GetDescription(type, total));
  }
  PopUpManager& popUps = *PopUpManager::Instance();
  popUps.Get<PopUpCardTotalBoost>(PopUpKey::CARD_TOTAL_BOOST)->SetUP(lines);
  popUps.Open(PopUpKey::CARD_TOTAL_BOOST);
}

// Expects the record at this index already. The tile goes in at the same index both in the vector
// and under the parent, which keeps tiles and records paired.
CardTileView& OwnedCardListManager::MakeTile(std::size_t index) {
  CardTileView& tile = _tileTemplate.Instantiate(_cardTileViewParent.Get());
  tile.GetNode().SetName(Format("card-{0}", _cardDatas[index].ID));
  tile.GetNode().SetSiblingIndex(index);
  _cardTileView.insert(_cardTileView.begin() + static_cast<std::ptrdiff_t>(index), Ref<CardTileView>(&tile));
  SetUpTile(index);
  return tile;
}

void OwnedCardListManager::SetUpTile(std::size_t index) {
  const CardData& record = _cardDatas[index];
  // The handler keeps the id and not the index: a card at index 2 moves to 3 when a draw is
  // inserted before it.
  const int id = record.ID;
  _cardTileView[index]->SetUP(record, true, [this, id] { OnTileClick(id); });
}

void OwnedCardListManager::OnTileClick(int id) {
  const std::ptrdiff_t index = IndexOf(id);
  if (index < 0) return;
  CardData& record = _cardDatas[static_cast<std::size_t>(index)];
  Profile().SetProfile(record);
  PopUpManager::Instance()->Open(PopUpKey::CARD_PROFILE);
  // Done after the profile was filled, so the profile receives the record as it stood before the
  // tap. The tile is then set up again from the checked record.
  if (record.IsNew) {
    record.Check();
    SetUpTile(static_cast<std::size_t>(index));
  }
}

// Gives -1 for a card that is not listed. Callers test the sign before the cast to size_t, which
// would turn -1 into a huge index.
std::ptrdiff_t OwnedCardListManager::IndexOf(int id) const {
  const auto found = std::ranges::find(_cardDatas, id, &CardData::ID);
  return found == _cardDatas.end() ? -1 : found - _cardDatas.begin();
}

void OwnedCardListManager::RefreshHint() {
  if (_emptyHint) _emptyHint->SetActive(_cardDatas.empty());
}

// Needs the pop-up manager and the card profile to exist, unlike the lookup in Woke, which allows
// for their absence.
PopUpCardProfile& OwnedCardListManager::Profile() const {
  return *PopUpManager::Instance()->Get<PopUpCardProfile>(PopUpKey::CARD_PROFILE);
}

}  // namespace vesk
