/// The home of every classic, race and event battle. It shows the next battle while idle, and starts it.
/// `BattleSetUp` chooses what is fought, `BattleAbilities` runs the skill and hero buttons, and `BattleEnding` takes
/// over when a castle falls.
#pragma once

#include <vector>

#include "framework/Architecture/Flow/Screen/ScreenObjectBase.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"

namespace vesk {

class BattleAbilities;
class BattleCalendar;
class BattleEnding;
class BattleManager;
class BattleProgress;
class BattleSetUp;
class Button;
class FlyingReward;
class GameEvent_;
class Label;
class PreBattle;

class ScreenBattle : public ScreenObjectBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Name() const override { return ScreenNames::Battle; }

  /// Clears the field, prepares the selected battle of the current mode, and shows the idle view.
  void SetUp();

 private:
  void _Init() override;
  void _Leave() override;

  void ShowView();
  void ShowViewOnNormalSetUp();
  void ShowRaceComingHint();
  void OnRaceComingTapped();

  void Next();
  void Prev();
  void EndGame();

  void OnClickBattleBtn();
  Routine StartBattle();
  void ShowBanner();
  void Play();
  void ShowPreBattleObjects(bool shown);

  Ref<BattleManager> _battleManager;
  Ref<BattleSetUp> _setUp;
  Ref<BattleAbilities> _abilities;
  Ref<BattleEnding> _ending;
  Ref<BattleCalendar> _calendar;
  Ref<BattleProgress> _battleProgress;
  Ref<PreBattle> _preBattle;
  Ref<FlyingReward> _flyingReward;
  /// Shown while idle.
  std::vector<Ref<Node>> _preBattleObjects;
  /// Shown from the end of the banner until the result is closed.
  Ref<Node> _inGameObj;
  /// What the tutorial battle says in place of the footer.
  Ref<Node> _tutorialBriefing;
  /// Points at the battle button in the tutorial battle, unless the lessons do it with a finger of their own.
  Ref<Node> _tutorialArrow;
  /// Names the story and rank that open the race, from the story before on.
  Ref<Node> _raceComingIconView;
  Ref<Label> _raceComingText;
  /// A tap on the hint says the same in a sentence.
  Ref<Button> _raceComingButton;
  Ref<GameEvent_> _ReadyEvent;
  Ref<GameEvent_> _StartEvent;
};

}  // namespace vesk
