/*
 * Fills the list of the game's models in a fixed order, then connects the tables to them. The mode
 * goes in first and the season pass last, with the other records between. Only when the list is
 * full are the answers about the player's standing put in place. Through these a table such as
 * DeckListInfo learns the current mode, rank and battle without depending on the records
 * themselves.
 */
#include "game/Scripts/Loading/ModelListBromtels.h"

#include "framework/Architecture/Models/Common/ModelOtherSaveData.h"
#include "game/Scripts/Models/Collection/ModelLevelOfGacha.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"
#include "game/Scripts/Models/Counters/ModelContinueCountForBattle.h"
#include "game/Scripts/Models/Counters/ModelDailyRewardedCount.h"
#include "game/Scripts/Models/Counters/RewardedAdCounts.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/Models/Missions/ModelMissionProgress.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "game/Scripts/Models/Player/ModelPlayerProfile.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"
#include "game/Scripts/Models/Progress/ModelDungeonProgress.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/Models/Progress/ModelStoryPackProgress.h"
#include "game/Scripts/Models/Progress/PlayerStandingAnswers.h"
#include "game/SeasonPass/ModelSeasonPass.h"

namespace vesk {

// Code that asks for the player's standing has to wait until this constructor has run, since the
// answers are set by its last statement. A model added here belongs above that statement.
ModelListBromtels::ModelListBromtels() {
  Add<ModelMode>();
  Add<ModelPlayerDeck, ModelLevelOfStage, ModelMissionProgress, ModelOwnedCards, ModelLevelOfGacha,
      ModelGemRewardedAdCount, ModelEnergyRewardedAdCount, ModelDungeonProgress, ModelSpeedUpState, ModelRaceProgress,
      ModelPlayerProfile, ModelOwnedSkills, ModelEventProgress, ModelRuneProgress, ModelOwnedHero, ModelMedal,
      ModelHeroMission, ModelDailyRewardedCount, ModelBonusCashState, ModelBonusProductState,
      ModelContinueCountForBattle, ModelOtherSaveData, ModelStoryPackProgress>();
  Add<ModelSeasonPass>();
  // The tables lie below these records, and ask them where the player stands.
  AnswerPlayerStanding();
}

}  // namespace vesk
