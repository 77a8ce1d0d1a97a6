#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Missions/MissionManager.h"

namespace vesk {

void AddMissionTypes(TypeRegistry& types) { types.Add<MissionManager>(); }

}  // namespace vesk
