#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Missions/Heroes/HeroMissionContents.h"
#include "game/Scripts/Missions/Heroes/HeroMissionViews.h"
#include "game/Scripts/Missions/Heroes/PopUpHeroMission.h"
#include "game/Scripts/Missions/MissionManager.h"

namespace vesk {

void AddMissionTypes(TypeRegistry& types) {
  types.Add<MissionManager>();
  types.Add<HeroMissionButton, HeroMissionReward, HeroMissionContents, PopUpHeroMission, PopUpHeroMissionInfo>();
}

}  // namespace vesk
