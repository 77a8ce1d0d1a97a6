/*
 * Builds lock texts: the needed story and rank on two lines, or the battle count, empty once
 * startCount reaches needCount.
 */
#include "game/Scripts/Screens/LockCaptions.h"

#include "framework/Localize/Localizer.h"

namespace vesk {

std::string StoryAndRankCaption(int needStory, int needRank) {
  return Localizer::Localize("story_num", needStory) + "\n" + Localizer::Localize("rank_num", needRank);
}

std::string GetFotterBattleCount(int startCount, int needCount) {
  return startCount >= needCount ? "" : Localizer::Localize("battle_lock", startCount, needCount);
}

}  // namespace vesk
