/// From the fall of a castle, or a retire, to the coins in the wallet: the continue offer, the story's progress, and
/// the result with its claim.
#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class BattleAbilities;
class BattleManager;
class CashStack;
class GameEvent_;
class GameEventListener_;
class PopUpBattleResult;

class BattleEnding : public Component {
 public:
  void Describe(Fields& f) override;

  /// The result has been closed, and its coins paid.
  Signal<> OnClaimed;
  /// The tutorial battle was lost, which has no result.
  Signal<> OnAbandoned;

 private:
  enum class Stage { Undecided, ContinueOffered, ContinuePaid, ResultDue, ResultShown };
  enum class Outcome { Won, Lost, Retired };

  void Disabled() override { _stage = Stage::Undecided; }
  void Started() override;

  /// Whether a fall or a retire still counts. A battle has one outcome.
  bool IsUndecided() const;
  void Decide(Outcome outcome);

  void OnWin();
  void OnWinNormal();
  void OnWinRace();
  void OnWinEvent();
  /// False on the story's last battle, which completes the story.
  bool AdvanceStory();

  void OnLose();
  void OfferContinue();
  void OnContinueClosed();
  void Lose();

  void OnRetireBtnClicked();
  void Retire();

  void OnShowWinResult();
  void OnShowLoseResult();
  void ShowResult(std::string_view key, void (BattleEnding::*onClose)());
  void OnClickClaim2xAdBtnWin();
  void OnClickClaim2xAdBtn();
  void ClaimDoubled(std::string_view key);
  void OnClickClaimBtn();
  void OnLoseClose();

  Ref<BattleManager> _battleManager;
  Ref<CashStack> _cashStack;
  Ref<BattleAbilities> _abilities;
  Ref<GameEvent_> _WinEvent;
  Ref<GameEvent_> _TutorialCompleteEvent;
  Ref<GameEvent_> _LoseEvent;
  Ref<GameEvent_> _RetireEvent;
  Ref<GameEventListener_> _onShowWinResult;
  Ref<GameEventListener_> _onShowLoseResult;
  Ref<GameEventListener_> _onEnemyCastleBroken;
  Ref<GameEventListener_> _onMyCastleBroken;

  Stage _stage = Stage::Undecided;
};

}  // namespace vesk
