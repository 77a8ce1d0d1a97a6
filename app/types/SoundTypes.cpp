/*
 * Registers the sound classes, three from the framework and three from the game, each with a
 * header of its own name.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/Sound/BGMAudio.h"
#include "framework/Sound/SoundBgm.h"
#include "framework/Sound/SoundManager.h"
#include "game/Scripts/Sound/AnimatorSE.h"
#include "game/Scripts/Sound/SoundInit.h"
#include "game/Scripts/Sound/SoundOnClick.h"

namespace vesk {

void AddSoundTypes(TypeRegistry& types) {
  types.Add<SoundManager, BGMAudio, SoundBgm, SoundInit, SoundOnClick, AnimatorSE>();
}

}  // namespace vesk
