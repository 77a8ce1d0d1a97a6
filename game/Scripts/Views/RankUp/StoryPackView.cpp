/*
 * On each enable, titles the pack with the current story, pictures it with a soldier and tells the
 * pack presenter which product to show.
 */
#include "game/Scripts/Views/RankUp/StoryPackView.h"

#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/Packs/BundlePackViewPresenter.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {

void StoryPackView::Describe(Fields& f) {
  f.Optional("title", _title);
  f.Optional("icon", _icon);
  f("storyPacks", _storyPacks);
  f("storyPackOthers", _storyPackOthers);
  f("storyPackViewPresenter", _storyPackViewPresenter);
}

void StoryPackView::Enabled() {
  const int story = PlayModeManager::GetLevelOfStageData().Timeline;
  if (_title) Localizer::Localize(*_title, "story_num", story + 1);
  if (_icon) {
    const DeckInfo& firstRank = PlayModeManager::GetStoryInfo().DeckList->GetDeckInfo(0);
    // The first soldier of the story's first rank stands for the whole story.
    _icon->SetSprite(firstRank.BaseStageInfo->SoldierInfos.at(0)->Icon);
  }
  // Stories without an entry of their own in the list share `_storyPackOthers`.
  const IAPItemConsumableKind* ownPack = EntryAt(_storyPacks, story);
  _storyPackViewPresenter->Init(ownPack ? *ownPack : _storyPackOthers);
}

}  // namespace vesk
