/*
 * Registers the mission manager with the buttons, rewards and pop-ups of hero missions. The
 * mission tables go through AddTableTypes, and MissionView through AddShellTypes.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Missions/MissionManager.h"
#include "game/Scripts/PopUps/Missions/HeroMissionContents.h"
#include "game/Scripts/PopUps/Missions/HeroMissionViews.h"
#include "game/Scripts/PopUps/Missions/PopUpHeroMission.h"

namespace vesk {

void AddMissionTypes(TypeRegistry& types) {
  types.Add<MissionManager>();
  types.Add<HeroMissionButton, HeroMissionReward, HeroMissionContents, PopUpHeroMission, PopUpHeroMissionInfo>();
}

}  // namespace vesk
