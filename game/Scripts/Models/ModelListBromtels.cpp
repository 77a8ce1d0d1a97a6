/*
 * Adds four models to this list as it is built, `ModelMode` in a call of its own before the other
 * three.
 */
#include "game/Scripts/Models/ModelListBromtels.h"

#include "framework/Architecture/Models/Common/ModelOtherSaveData.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

namespace vesk {

ModelListBromtels::ModelListBromtels() {
  Add<ModelMode>();
  Add<ModelPlayerDeck, ModelLevelOfStage, ModelOtherSaveData>();
}

}  // namespace vesk
