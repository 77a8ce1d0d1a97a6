/*
 * Builds the localized captions and sentences for locked tabs from the progress they need.
 */
#include "game/Scripts/UIs/Shell/LockCaptions.h"

#include "framework/Localize/Localizer.h"

namespace vesk {

std::string StoryAndRankCaption(int needStory, int needRank) {
  return Localizer::Localize("story_num", needStory) + "\n" + Localizer::Localize("rank_num", needRank);
}

std::string GetFotterBattleCount(int startCount, int needCount) {
  // With 3 of 5 battles started the caption shows both numbers; at 5 of 5 it is empty.
  // `BattleCountLine` makes no such check.
  return startCount >= needCount ? "" : Localizer::Localize("battle_lock", startCount, needCount);
}

std::string StoryAndRankLine(int needStory, int needRank) {
  return Localizer::Localize("lock_line_story_rank", needStory, needRank);
}

std::string BattleCountLine(int startCount, int needCount) {
  return Localizer::Localize("lock_line_battles", startCount, needCount);
}

}  // namespace vesk
