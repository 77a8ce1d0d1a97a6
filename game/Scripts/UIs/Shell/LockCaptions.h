/// What a locked tab says about how to open it.
#pragma once

#include <string>

namespace vesk {

/// The story and, on a second line, the rank. Both count from 1.
std::string StoryAndRankCaption(int needStory, int needRank);

/// Empty once enough battles have been started.
std::string GetFotterBattleCount(int startCount, int needCount);

/// The sentences that answer a tap on the locked tab.
std::string StoryAndRankLine(int needStory, int needRank);
std::string BattleCountLine(int startCount, int needCount);

}  // namespace vesk
