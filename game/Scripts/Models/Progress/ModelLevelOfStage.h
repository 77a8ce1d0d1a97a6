/// The player's place in the story, and the features that it has opened.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

/// The callers know how many battles a story has; nothing here checks a bound. A saved one that no table could answer
/// counts as damage.
class LevelOfStageData {
 public:
  /// The stories repeat for ever, but each takes six battles of half a minute at least: this many would take over
  /// fifty years. A story index beyond it is damage, which keeps the story numbers ahead of it within an `int`.
  static constexpr int kMostStories = 10'000'000;

  void Describe(Fields& f);

  /// The battle selected for play. It is not saved, and starts as the highest unlocked one.
  int CurrentBattle() const;
  void SetCurrentBattle(int battle) { _currentBattle = battle; }

  bool HasNextBattle() const { return CurrentBattle() < Battle; }
  bool HasPrevBattle() const { return CurrentBattle() > 0; }
  void NextBattle();
  void PrevBattle();
  /// Unlocks one more if the highest is selected. The selection stays.
  void UnlockNextBattleIfNeed();

  void NextTimeline() { MoveToTimeline(Timeline + 1); }
  void PrevTimeline() { MoveToTimeline(Timeline - 1); }

  /// Back to the first battle of this story, or of the first story. Neither raises `OnTimelineChanged`.
  void ResetRunk();
  void ResetData();

  /// "002_005" for story 2 and battle 5.
  std::string GetKey() const;
  /// False only in a new player's first classic battle.
  bool CanRetire() const;

  int Timeline = 0;  ///< The story, from 0.
  int Battle = 0;    ///< The highest unlocked battle, from 0.
  bool IsTimelineCompleted = false;
  Signal<> OnTimelineChanged;

 private:
  static constexpr int kNoneSelected = -1;

  void MoveToTimeline(int timeline);

  mutable int _currentBattle = kNoneSelected;
};

/// The classic mode's record. Features open by it, whichever mode is being played.
class ModelLevelOfStage : public SaveModel<LevelOfStageData> {
 public:
  // Saves exist under this spelling.
  ModelLevelOfStage() : SaveModel("LevelOfStagek") {}

  /// True in any story after `needStory`, and in that one from `needRank` on. Both count from 1.
  static bool HasReached(int needStory, int needRank);

  static bool IsUnlockDungeon();
  static bool IsUnlockEventMode();
  static bool IsUnlockHero();
  static bool IsUnlockSkill();
};

}  // namespace vesk
