/*
 * Puts a side's deck together from separate assets, its soldiers from the pack and their looks
 * from the stage, and tells whether a further rank is open. Soldiers are built anew on each call,
 * while decks are handed out by reference.
 */
#include "game/Scripts/MasterDatas/Decks/DeckInfo.h"

#include "engine/assets/ContentCheck.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/PlayerStanding.h"

namespace vesk {

void CastleData::Describe(Fields& f) {
  f("HP", HP);
  f("HitCash", HitCash);
  f.Check(HP > 0, "a castle needs hit points");
}

void DeckInfo::Describe(Fields& f) {
  f("SoldierPackInfo", SoldierPackInfo);
  f.Required("CastleData", CastleData);
  f("UpgradeParameterInfo", UpgradeParameterInfo);
  f("BaseStageInfo", BaseStageInfo);
}

void DeckInfo::Check(ContentCheck& check) {
  check.Require(SoldierPackInfo->Soldiers.size() == kSoldierKinds, GetSource(), "a deck has three soldiers");
}

std::vector<SoldierData> DeckInfo::Soldiers() const {
  const auto& looks = BaseStageInfo->SoldierInfos;
  std::vector<SoldierData> soldiers = SoldierPackInfo->Dress(looks);
  // Soldiers and looks are matched by position, so there must be a look for each soldier in the
  // pack.
  for (std::size_t kind = 0; kind < soldiers.size(); ++kind)
    soldiers[kind].Name = Localizer::Localize(looks[kind]->NameKey);
  return soldiers;
}

void DeckListInfo::Describe(Fields& f) {
  f("DeckInfos", DeckInfos);
  f.Check(!DeckInfos.empty(), "a deck list needs a deck");
}

DeckInfo& DeckListInfo::GetDeckInfo(int index) const { return *Wrapped(DeckInfos, index); }

// Outside events, a deck at that rank is enough. In an event at rank 2, Battle must also have
// reached 3.
bool DeckListInfo::CanEvolution(int rank) const {
  if (!HasDeck(rank)) return false;
  if (PlayerStanding::Mode() != ModeWQ::Event) return true;
  const PlayerStanding::Place event = PlayerStanding::PlaceIn(ModeWQ::Event);
  return event.Battle >= event.Rank + 1;
}

}  // namespace vesk
