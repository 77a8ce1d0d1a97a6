/// Finds the event mission that a won battle or a recruited soldier has done, pays it at once, and shows it. Only in
/// the event mode.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/PlayMode/EventMissionListItemViewData.h"

namespace vesk {

class GameEventDouble;
class GameEventListener_;

class EventMissionCompleter : public Component {
 public:
  void Describe(Fields& f) override;

  /// The row of a mission just paid, raised once "EVENT_MISSION_COMPLETE" has opened on it, for the notice to show.
  static Signal<const EventMissionListItemViewData&>& OnComplete();

 private:
  void Started() override;

  void OnModeChanged(ModeWQ mode);
  void OnWinBattle();
  void OnUnlockSoldier(int index);
  /// The first mission in the table's order that is not yet paid and that `isDone` accepts; -1 if none.
  template <class IsDone>
  static int FirstDone(IsDone isDone);
  void Complete(int index);
  void Pay(int index);

  Ref<GameEventListener_> _onWinBattle;
  Ref<GameEventDouble> _claimMissionCompleteGem;
  Ref<GameEventDouble> _claimMissionCompletePotion;
};

}  // namespace vesk
