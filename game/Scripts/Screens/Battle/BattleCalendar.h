/// Where the battle screen meets the race and the event: the calendar's icon and what a tap on it opens, the race's
/// excerpt of the ranking, and the settling of a race or event whose window has ended.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class BattleManager;
class EventIconView;
class RaceRankingListShortView;

class BattleCalendar : public Component {
 public:
  void Describe(Fields& f) override;

  /// While the screen is shown.
  void Init();
  void Leave();
  /// For the battle being set up: activates the calendar once the story has come far enough.
  void SetUp();
  /// The icon and the excerpt give way to the battle.
  void HideForBattle();

  void OnTimeUpdated();
  /// Settles, once, a race or event whose window has ended, unless a battle is being played.
  void CheckRace();
  /// Between a battle's start and its claimed result the screen is not idle, and nothing is settled.
  bool IsIdle() const;
  void OnEventIconClicked();

 private:
  void ShowIcon();
  void ShowFinalRanking();
  void OnFinalRankingClosed();
  /// Ends a battle that is being played and goes back to the classic story.
  void LeaveMode();

  Ref<BattleManager> _battleManager;
  Ref<EventIconView> _eventIconView;
  Ref<RaceRankingListShortView> _raceRankingListShortView;
  /// Shown only while no battle is under way.
  Ref<Node> _idle;
  /// Once the calendar runs, since only races and events award medals.
  Ref<Node> _medalButton;
};

}  // namespace vesk
