/// The table entry of the rank that the player holds in the current mode.
#pragma once

#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {

/// The story's own entry, without any override.
inline const DeckInfo& CurrentRank() {
  return PlayModeManager::GetStoryInfo().DeckList->GetDeckInfo(PlayModeManager::GetPlayerDeckData().SoldierGrade);
}

}  // namespace vesk
