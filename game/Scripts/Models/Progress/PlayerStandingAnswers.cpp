/*
 * Hands `PlayerStanding` three functions, through which it can learn the mode, the tutorial state
 * and the place reached in a mode. They look up the models at the time of the call, so a later
 * change of mode or progress needs no new hand-over.
 */
#include "game/Scripts/Models/Progress/PlayerStandingAnswers.h"

#include "game/Scripts/MasterDatas/PlayerStanding.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/Models/Progress/TutorialBattleFlag.h"

namespace vesk {
namespace {

PlayerStanding::Place PlaceOf(const LevelOfStageData& stage, const PlayerDeckData& deck) {
  // `Battle` is the highest unlocked one, not the selected one, and all three count from 0.
  return {.Story = stage.Timeline, .Battle = stage.Battle, .Rank = deck.SoldierGrade};
}

PlayerStanding::Place PlaceOf(const TimedModeProgress& mode) {
  return PlaceOf(mode.Progress, mode.PlayerUpgradeProgress);
}

PlayerStanding::Place PlaceIn(ModeWQ mode) {
  switch (mode) {
    case ModeWQ::Race: return PlaceOf(GetModel<ModelRaceProgress>().Data);
    case ModeWQ::Event: return PlaceOf(GetModel<ModelEventProgress>().Data);
    // The classic story and deck are separate models, whereas a timed mode holds both in its own
    // record.
    default: return PlaceOf(GetModel<ModelLevelOfStage>().Data, GetModel<ModelPlayerDeck>().Data);
  }
}

}  // namespace

void AnswerPlayerStanding() {
  PlayerStanding::Answer() = {
      .Mode = CurrentPlayMode,
      .IsTutorialBattle = TutorialBattleFlag::IsRaised,
      .PlaceIn = PlaceIn,
  };
}

}  // namespace vesk
