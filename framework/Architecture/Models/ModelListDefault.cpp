#include "framework/Architecture/Models/ModelListDefault.h"

#include "framework/Ad/ModelAdWatchData.h"
#include "framework/Architecture/Models/Common/ModelSoundActive.h"
#include "framework/Architecture/Models/Common/ModelVersion.h"
#include "framework/Architecture/Models/Common/ModelVibrationActive.h"
#include "framework/Architecture/Models/Levels/ModelLevelPlayData.h"
#include "framework/Architecture/Models/Levels/ModelScreenSequence.h"
#include "framework/Architecture/Models/Levels/ModelStagePlayState.h"
#include "framework/Architecture/Models/Wallet/ModelInventoryItemState.h"
#include "framework/UserProperty/ModelUserProperty.h"

namespace vesk {

ModelListDefault::ModelListDefault() {
  Add<ModelStagePlayState, ModelInventoryItemState, ModelScreenSequence>();
  Add<ModelVersion, ModelLevelPlayData, ModelAdWatchData, ModelVibrationActive, ModelSoundActive, ModelUserProperty>();
}

}  // namespace vesk
