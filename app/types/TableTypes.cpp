/*
 * Registers the types of the master data tables, the fixed facts that the game's classes work
 * from. The nine calls follow the nine folders of the headers in the same order, from Cards to
 * Stages, so a new table has its place by its folder.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/MasterDatas/Cards/CardEffectInfo.h"
#include "game/Scripts/MasterDatas/Cards/CardGachaInfo.h"
#include "game/Scripts/MasterDatas/Cards/CardListInfo.h"
#include "game/Scripts/MasterDatas/Decks/DeckInfo.h"
#include "game/Scripts/MasterDatas/Decks/SoldierData.h"
#include "game/Scripts/MasterDatas/Decks/UpgradeParameterInfo.h"
#include "game/Scripts/MasterDatas/Dungeons/BossInfo.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonLevelData.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"
#include "game/Scripts/MasterDatas/Heroes/EquipmentInfo.h"
#include "game/Scripts/MasterDatas/Heroes/EquipmentListInfo.h"
#include "game/Scripts/MasterDatas/Heroes/HeroListInfo.h"
#include "game/Scripts/MasterDatas/Heroes/RarityListInfo.h"
#include "game/Scripts/MasterDatas/Missions/HeroMissionDataList.h"
#include "game/Scripts/MasterDatas/Missions/MissionListInfo.h"
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/MasterDatas/Modes/MedalListInfo.h"
#include "game/Scripts/MasterDatas/Modes/RaceTables.h"
#include "game/Scripts/MasterDatas/Shared/ItemDataList.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/MasterDatas/Skills/RuneListInfo.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/MasterDatas/Stages/BaseStageInfo.h"
#include "game/Scripts/MasterDatas/Stages/OverrideInfos.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/MasterDatas/Stages/TutorialInfos.h"

namespace vesk {

void AddTableTypes(TypeRegistry& types) {
  // CardInfo is the entry type beside CardListInfo; a list and its entries are separate types
  // here, and each is added by name.
  types.Add<CardEffectInfo, CardGachaInfo, CardInfo, CardListInfo>();
  // SoldierData.h is included for what it declares; no type called SoldierData is added.
  types.Add<DeckInfo, DeckListInfo, BaseSoldierInfo, SoldierPackInfo, UpgradeParameterInfo>();
  types.Add<BossInfo, DungeonLevelData, DungeonListInfo>();
  // HeroInfo, EquipGachaInfo and the two effect types have no headers of their own names.
  types.Add<EquipmentEffectTypeInfo, EquipmentPassiveEffectTypeInfo, EquipmentInfo, EquipmentListInfo, EquipGachaInfo,
            HeroInfo, HeroListInfo, RarityListInfo>();
  types.Add<HeroMissionDataList, MissionType, TypedSoldierMissionType, MissionListInfo>();
  // The race tables share RaceTables.h, so that header gives more than one of these types.
  types.Add<EventBoostIAPInfo, EventListInfo, MedalListInfo, PlayerNameListInfo, RaceMemberGroupInfo,
            RaceRewardListInfo>();
  types.Add<SharedResources, ItemDataList>();
  types.Add<RuneTypeInfo, RuneListInfo, SkillInfo, SkillListInfo>();
  // TutorialInfo and TutorialInfos differ by one letter and are both needed. The classes that run
  // the tutorial are in AddTutorialTypes.
  types.Add<BaseStageInfo, OverrideInfos, BattleInfo, BattleRoadInfo, StoryListInfo, TutorialInfo, TutorialInfos>();
}

}  // namespace vesk
