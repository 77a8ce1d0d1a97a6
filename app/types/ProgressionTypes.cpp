/*
 * Registers the classes through which a player grows stronger: upgrades and evolution, then cards,
 * runes, heroes with their equipment, and skills, each with its views and pop-ups. The tables
 * behind them are added by AddTableTypes, so a new kind of card or hero data needs an entry there
 * and not here. Purchases and shop views go through AddPackTypes.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/PopUps/Cards/CardGachaEffect.h"
#include "game/Scripts/PopUps/Cards/PopUpCardGachaResult.h"
#include "game/Scripts/PopUps/Cards/PopUpCardProfile.h"
#include "game/Scripts/PopUps/Cards/PopUpCardTotalBoost.h"
#include "game/Scripts/PopUps/Cards/PopUpGachaLv.h"
#include "game/Scripts/PopUps/Heroes/PopUpEquipmentList.h"
#include "game/Scripts/PopUps/Heroes/PopUpEquipmentProfile.h"
#include "game/Scripts/PopUps/Heroes/PopUpHeroEquip.h"
#include "game/Scripts/PopUps/Heroes/PopUpHeroEquipmentTotalBoost.h"
#include "game/Scripts/PopUps/Heroes/PopUpHeroGachaResult.h"
#include "game/Scripts/PopUps/Heroes/PopUpHeroList.h"
#include "game/Scripts/PopUps/Runes/PopUpRuneProfile.h"
#include "game/Scripts/PopUps/Runes/PopUpRuneReset.h"
#include "game/Scripts/PopUps/Runes/PopUpRuneTotalBoost.h"
#include "game/Scripts/PopUps/Skills/PopUpSkillGachaResult.h"
#include "game/Scripts/PopUps/Skills/PopUpSkillProfile.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"
#include "game/Scripts/Progression/Skills/SkillGachaManager.h"
#include "game/Scripts/Screens/Card/HeroTabPresenter.h"
#include "game/Scripts/Screens/Card/OwnedCardListManager.h"
#include "game/Scripts/Screens/Card/RuneListManager.h"
#include "game/Scripts/Views/Badges/CardHeroTabBadgePresenter.h"
#include "game/Scripts/Views/Badges/CardSkillTabBadgePresenter.h"
#include "game/Scripts/Views/Badges/CardTabBadgePresenter.h"
#include "game/Scripts/Views/Badges/FirstGachaBadgePresenter.h"
#include "game/Scripts/Views/Cards/CardTileView.h"
#include "game/Scripts/Views/Heroes/EquipmentView.h"
#include "game/Scripts/Views/Heroes/HeroEquipmentTileView.h"
#include "game/Scripts/Views/Heroes/HeroTileView.h"
#include "game/Scripts/Views/Heroes/HeroView.h"
#include "game/Scripts/Views/RankUp/DeckEvolutionManager.h"
#include "game/Scripts/Views/RankUp/EvolutionSequence.h"
#include "game/Scripts/Views/RankUp/EvolutionSequencePeriodView.h"
#include "game/Scripts/Views/RankUp/PeriodView.h"
#include "game/Scripts/Views/RankUp/RankShowcase.h"
#include "game/Scripts/Views/RankUp/SpendBtn.h"
#include "game/Scripts/Views/RankUp/StoryClearView.h"
#include "game/Scripts/Views/RankUp/UnlockEvolution.h"
#include "game/Scripts/Views/Runes/RuneView.h"
#include "game/Scripts/Views/Skills/EquippedIconView.h"
#include "game/Scripts/Views/Skills/OwnedSkillListManager.h"
#include "game/Scripts/Views/Skills/SkillTileView.h"
#include "game/Scripts/Views/Upgrades/DeckUpgradeManager.h"
#include "game/Scripts/Views/Upgrades/OtherLvUpTile.h"
#include "game/Scripts/Views/Upgrades/SoldierUnlockTile.h"
#include "game/Scripts/Views/Upgrades/UpgradablePresenter.h"

namespace vesk {

void AddProgressionTypes(TypeRegistry& types) {
  // These are the soldier and deck upgrades, together with the showcase from the rank-up folder.
  types.Add<DeckUpgradeManager, SoldierUnlockTile, OtherLvUpTile, UpgradablePresenter, RankShowcase>();
  types.Add<DeckEvolutionManager, PeriodView, SpendBtn, UnlockEvolution>();
  // EvolutionSequencePeriodView and the PeriodView of the call before are two types, and neither
  // entry stands in for the other.
  types.Add<EvolutionSequence, EvolutionSequencePeriodView, StoryClearView>();
  // The card and skill gacha managers are added in this function; the one for equipment is in
  // AddDungeonTypes.
  types.Add<CardGachaManager, CardTileView, OwnedCardListManager>();
  types.Add<PopUpCardGachaResult, CardGachaEffect, PopUpCardProfile, PopUpCardTotalBoost, PopUpGachaLv>();
  // RuneViewHorizontalLine is the one type in this function without a header of its own name.
  types.Add<RuneListManager, RuneView, RuneViewHorizontalLine>();
  types.Add<PopUpRuneProfile, PopUpRuneReset, PopUpRuneTotalBoost>();
  types.Add<HeroTabPresenter, HeroView, HeroTileView, EquipmentView, HeroEquipmentTileView>();
  // The result pop-up of the hero gacha is here, but PopUpEquipmentGachaResult is in
  // AddDungeonTypes.
  types.Add<PopUpHeroList, PopUpHeroGachaResult, PopUpHeroEquip, PopUpEquipmentList, PopUpEquipmentProfile,
            PopUpHeroEquipmentTotalBoost>();
  types.Add<SkillGachaManager, SkillTileView, OwnedSkillListManager, EquippedIconView>();
  types.Add<PopUpSkillGachaResult, PopUpSkillProfile>();
  // Badges are added beside the screens they belong to: these four here, ShopBadgePresenter in
  // AddPackTypes and DungeonBadgePresenter in AddDungeonTypes.
  types.Add<CardTabBadgePresenter, CardSkillTabBadgePresenter, CardHeroTabBadgePresenter, FirstGachaBadgePresenter>();
}

}  // namespace vesk
