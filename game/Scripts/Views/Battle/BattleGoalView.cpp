/*
 * Chooses one of three localized goal lines and writes it to the label. That happens when the
 * component is enabled and again on each READY event it hears until it is disabled.
 */
#include "game/Scripts/Views/Battle/BattleGoalView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "framework/Events/EventKind.h"
#include "framework/Events/GameEvents.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Views/RankUp/UnlockEvolution.h"

namespace vesk {

void BattleGoalView::Describe(Fields& f) {
  f("text", _text);
  f.Required("fight", _fight);
  f.Required("rankUp", _rankUp);
  f.Required("nextStory", _nextStory);
}

void BattleGoalView::Enabled() {
  GameEvents::OnEvent().Add(this, &BattleGoalView::OnGameEvent);
  Refresh();
}

void BattleGoalView::Disabled() { GameEvents::OnEvent().Remove(this, &BattleGoalView::OnGameEvent); }

void BattleGoalView::OnGameEvent(const GameEvent& event) {
  if (event.Name == EventKind::READY) Refresh();
}

void BattleGoalView::Refresh() { Localizer::Localize(*_text, Goal()); }

const TextKey& BattleGoalView::Goal() const {
  const LevelOfStageData& stage = PlayModeManager::GetLevelOfStageData();
  const int rank = PlayModeManager::GetPlayerDeckData().SoldierGrade;
  // Tested first, so ranking up wins over the other goals. With current battle 3 and grade 2 the
  // line is _rankUp once evolution is unlocked; until then the choice falls through to the next
  // line.
  if (stage.CurrentBattle() > rank && UnlockEvolution::IsUnlocked()) return _rankUp;
  return stage.IsTimelineCompleted && rank >= stage.Battle ? _nextStory : _fight;
}

}  // namespace vesk
