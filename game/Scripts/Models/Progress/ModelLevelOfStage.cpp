/*
 * Keeps a story index, the highest unlocked battle and the battle selected for play, with the
 * selection settled on its first read. The step methods move the selection within what is
 * unlocked, and a change of story clears battles and selection before it tells its listeners. The
 * unlock tests compare the classic records with limits from `GameConstant`.
 */
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"

#include "engine/core/Format.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

namespace vesk {

void LevelOfStageData::Describe(Fields& f) {
  f("Timeline", Timeline);
  f("Battle", Battle);
  f("IsTimelineCompleted", IsTimelineCompleted);
  f.Check(Timeline >= 0 && Battle >= 0, "no table has a story or a battle below 0");
  f.Check(Timeline < kMostStories, "no one could have played so many stories");
  f.Check(Battle < StoryListInfo::kBattlesPerStory, "no story has so many battles");
}

int LevelOfStageData::CurrentBattle() const {
  if (_currentBattle == kNoneSelected) _currentBattle = Battle;
  return _currentBattle;
}

void LevelOfStageData::NextBattle() {
  // `HasNextBattle` settles the selection through `CurrentBattle` first, so the increment never
  // works on `kNoneSelected`.
  if (HasNextBattle()) ++_currentBattle;
}

void LevelOfStageData::PrevBattle() {
  if (HasPrevBattle()) --_currentBattle;
}

void LevelOfStageData::UnlockNextBattleIfNeed() {
  // With battle 2 both unlocked and selected, `Battle` becomes 3 and the selection stays 2, so
  // `NextBattle` can then move on.
  if (!HasNextBattle()) ++Battle;
}

void LevelOfStageData::MoveToTimeline(int timeline) {
  Timeline = timeline;
  ResetRunk();
  // Raised last, since a listener such as `NotificatorWQ` reads the new `Timeline` in its handler.
  OnTimelineChanged.Raise();
}

void LevelOfStageData::ResetRunk() {
  Battle = 0;
  _currentBattle = 0;
  IsTimelineCompleted = false;
}

void LevelOfStageData::ResetData() {
  Timeline = 0;
  ResetRunk();
}

std::string LevelOfStageData::GetKey() const { return Format("{0:000}_{1:000}", Timeline, Battle); }

bool LevelOfStageData::CanRetire() const {
  return CurrentPlayMode() != ModeWQ::Classic || Battle > 0 || Timeline > 0 ||
         GetModel<ModelPlayerDeck>().Data.SoldierGrade > 0;
}

bool ModelLevelOfStage::HasReached(int needStory, int needRank) {
  const int story = GetModel<ModelLevelOfStage>().Data.Timeline + 1;
  const int rank = GetModel<ModelPlayerDeck>().Data.SoldierGrade + 1;
  // For a need of story 2 and rank 3, `Timeline` 1 with grade 2 is enough and with grade 1 is not,
  // while `Timeline` 2 is enough even at grade 0.
  return story > needStory || (story == needStory && rank >= needRank);
}

bool ModelLevelOfStage::IsUnlockDungeon() {
  return HasReached(GameConstant::Get().NeedStoryToUnlockDungeon1, GameConstant::Get().NeedRankToUnlockDungeon1);
}

bool ModelLevelOfStage::IsUnlockEventMode() {
  return HasReached(GameConstant::Get().NeedStoryToUnlockEventMode, GameConstant::Get().NeedRankToUnlockEventMode);
}

bool ModelLevelOfStage::IsUnlockHero() {
  return HasReached(GameConstant::Get().NeedStoryToUnlockHeroTab, GameConstant::Get().NeedRankToUnlockHeroTab);
}

bool ModelLevelOfStage::IsUnlockSkill() {
  return HasReached(GameConstant::Get().NeedStoryToUnlockSkillTab, GameConstant::Get().NeedRankToUnlockSkillTab);
}

}  // namespace vesk
