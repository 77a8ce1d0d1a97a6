/*
 * Each time it is enabled, writes the number of the story just cleared and shows the last rank of
 * that story.
 */
#include "game/Scripts/Views/RankUp/StoryClearView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Views/RankUp/RankShowcase.h"

namespace vesk {

void StoryClearView::Describe(Fields& f) {
  f("storyText", _storyText);
  f("showcase", _showcase);
}

void StoryClearView::Enabled() {
  // Stories count from 0 here and from 1 in the text: at `Timeline` 3 the cleared story is 2,
  // shown as 3. It needs a `Timeline` of at least 1.
  const int cleared = PlayModeManager::GetLevelOfStageData().Timeline - 1;
  Localizer::Localize(*_storyText, "story_num", cleared + 1);
  _showcase->Show(*PlayModeManager::GetStoryInfo(cleared).DeckList->DeckInfos.back()->BaseStageInfo);
}

}  // namespace vesk
