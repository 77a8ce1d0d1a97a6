/// Answers every question that depends on the play mode: whose story, deck and coins are being played.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "framework/Architecture/SingletonBehaviour.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

namespace vesk {

struct StoryInfo;

class PlayModeManager : public SingletonBehaviour<PlayModeManager> {
 public:
  // The mode lives in `ModelMode`, so the questions need no instance.

  static ModeWQ GetPlayMode() { return CurrentPlayMode(); }

  static LevelOfStageData& GetLevelOfStageData(ModeWQ mode = GetPlayMode());
  static PlayerDeckData& GetPlayerDeckData(ModeWQ mode = GetPlayMode());

  /// An event has one story of its own, which it gives for any index. The other modes' stories repeat without end.
  static const StoryInfo& GetStoryInfo();
  static const StoryInfo& GetStoryInfo(int index);
  static bool HasStory(int index);

  static CurrencyKindDouble GetCurrencyKindDouble();
  static double GetCash();

  /// Raises `OnModeChanged` even if the mode stays the same. It neither joins nor leaves a race or event.
  void SetPlayMode(ModeWQ mode);
  /// Does nothing in the classic mode.
  void BackToClassic();

  Signal<ModeWQ> OnModeChanged;
};

}  // namespace vesk
