/// What the race and the event have in common: a window of time, and a story and a deck of their own.
#pragma once

#include "engine/core/DateTime.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"

namespace vesk {

class TimedModeProgress {
 public:
  void Describe(Fields& f);

  bool IsActivatedEvent() const { return EventActivatedAt != DateTime::MinValue(); }
  void ActivateEvent();
  void SetLatestEvent(DateTime start, DateTime end);

  /// The window includes both its ends.
  bool IsEventOpen() const;
  bool IsFinished() const;
  /// Negative once that moment has passed.
  TimeSpan LeftTimeToStartEvent() const;
  TimeSpan LeftTimeToEndEvent() const;

  DateTime EventActivatedAt;
  bool IsJoined = false;
  /// The current window, or the next.
  DateTime EventStartAt;
  DateTime EventEndAt;
  LevelOfStageData Progress;
  PlayerDeckData PlayerUpgradeProgress;

 protected:
  void ResetStoryAndDeck();
  static void EmptyCash(CurrencyKindDouble kind);
};

}  // namespace vesk
