/*
 * Turns a dungeon's recorded progress into a range of levels to choose from, and redraws the
 * pop-up for the chosen one. `SetData` has to come first, as it stores the pointers and bounds
 * that everything else reads. The arrows then move `_lvIndex` within those bounds and call
 * `SetDetails` again. Entering is left to the listeners of `OnEnter`, and no key is spent here.
 */
#include "game/Scripts/PopUps/Dungeon/PopUpDungeonSelect.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/Ads/RewardedAdViewBase.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"
#include "game/Scripts/Models/Progress/ModelDungeonProgress.h"
#include "game/Scripts/PopUps/Dungeon/DungeonLooks.h"

namespace vesk {
namespace {

/// Levels come in sections of ten, which the player reads as "section-level".
constexpr int kSectionLength = 10;

}  // namespace

void PopUpDungeonSelect::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("headerText", _headerText);
  f("sectionText", _sectionText);
  f("rewardText", _rewardText);
  f("keyCountTexts", _keyCountTexts);
  f("keyIcon", _keyIcon);
  f("keyView", _keyView);
  f("adView", _adView);
  f("left", _left);
  f("right", _right);
  f("enterBtn", _enterBtn);
  f("rewardIcon", _rewardIcon);
  f("canReplayObj", _canReplayObj);
  f("canNotReplayObj", _canNotReplayObj);
  f("rewardView", rewardView);
}

void PopUpDungeonSelect::Started() {
  _left->OnClick.Add(this, &PopUpDungeonSelect::Left);
  _right->OnClick.Add(this, &PopUpDungeonSelect::Right);
  _enterBtn->OnClick.Add(this, &PopUpDungeonSelect::Enter);
  PopUpBase::Started();
}

void PopUpDungeonSelect::SetData(int id, const DungeonLevelsInfo& dungeonLevelsInfo,
                                 const DungeonProgressData& dungeonProgressData) {
  _id = id;
  _dungeonLevelsInfo = &dungeonLevelsInfo;
  _dungeonProgressData = &dungeonProgressData;

  const int levels = static_cast<int>(dungeonLevelsInfo.DungeonLevelDatas.size());
  // The progress doubles as the index of the next level to clear. With 30 levels, a progress of 12
  // opens on index 12, while 30, with all cleared, is clamped to 29.
  _lvMax = dungeonProgressData.GetProgress(id);
  _lvCount = std::clamp(_lvMax, 0, levels - 1);
  _lvIndex = _lvCount;

  _headerText->SetText(Localizer::Localize(dungeonLevelsInfo.DungeonName()));
  _rewardIcon->SetSprite(RewardIconOf(dungeonLevelsInfo));
  _keyIcon->SetSprite(KeyIconOf(dungeonLevelsInfo));
  SetDetails(_lvIndex);
}

void PopUpDungeonSelect::SetDetails(int levelIndex) {
  // Built anew at each redraw, so the counts follow the progress object as it is now, not as it
  // was at `SetData`.
  const DungeonKeys keys(*_dungeonProgressData, _id);
  // Index 0 reads "1-1", 9 reads "1-10" and 23 reads "3-4".
  _sectionText->SetText(Format("{0}-{1}", levelIndex / kSectionLength + 1, levelIndex % kSectionLength + 1));
  _rewardText->SetText(ToText(_dungeonLevelsInfo->GetDungeonLevelInfo(levelIndex).GemRewarded));
  for (const Ref<Label>& text : _keyCountTexts) text->SetText(keys.Text());

  _left->SetInteractable(levelIndex > 0);
  _right->SetInteractable(levelIndex < _lvCount);
  rewardView->FourceInteractable(keys.isFree);
  rewardView->SetCanClick(keys.canEnter);
  _adView->SetActive(!keys.isFree);
  _keyView->SetActive(keys.isFree);

  // Without replays, only the level at the recorded progress is still open. The comparison uses
  // the unclamped `_lvMax`: once all 30 levels are cleared it is 30, so even the last level, index
  // 29, is marked as spent.
  const bool isMarkedSpent = !_dungeonLevelsInfo->CanReplayLevel && levelIndex != _lvMax;
  _canNotReplayObj->SetActive(isMarkedSpent);
  _canReplayObj->SetActive(!isMarkedSpent);
}

void PopUpDungeonSelect::Left() {
  _lvIndex = std::max(0, _lvIndex - 1);
  SetDetails(_lvIndex);
}

void PopUpDungeonSelect::Right() {
  // `_lvCount` is itself a valid index, the highest one, so it is not reduced by one here.
  _lvIndex = std::min(_lvCount, _lvIndex + 1);
  SetDetails(_lvIndex);
}

void PopUpDungeonSelect::Enter() { OnEnter.Raise(_id, _lvIndex); }

}  // namespace vesk
