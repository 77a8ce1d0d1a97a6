/// Whether the next battle is a new player's tutorial battle. The battle runner owns the flag; records and tables
/// reach it through `IsRaised`.
#pragma once

#include "engine/core/Object.h"

namespace vesk {

class TutorialBattleFlag : public Object {
 public:
  /// Preferences that hold 1 once the tutorial battle, the first-spawn hint and the upgrade hint are over.
  static constexpr char IS_TUTORIAL_BATTLE[] = "IsTutorialBattle";
  static constexpr char IS_TUTORIAL_ENDED[] = "IsTutorialEnded";
  static constexpr char IS_TUTORIAL_UPGRADE_ENDED[] = "IsTutorialUpgradeEnded";

  TutorialBattleFlag();

  /// Asks the newest flag. False while there is no battle runner.
  static bool IsRaised();

  /// The first read marks the tutorial battle done for a player who has seen the first-spawn hint, yet answers true.
  bool IsTutorialBattle();
  void SetIsTutorialBattle(bool isTutorialBattle);

  /// Whether the first-spawn hint has been shown. Setting it saves nothing.
  bool IsTutorialEnded() const { return _isTutorialEnded; }
  void SetIsTutorialEnded(bool isEnded) { _isTutorialEnded = isEnded; }

 private:
  bool _tutorialInit = true;
  bool _isTutorialEnded = false;
};

}  // namespace vesk
