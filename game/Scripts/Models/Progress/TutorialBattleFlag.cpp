/*
 * Tells whether the tutorial battle is due, from a saved preference, the `TutorialKind` constant
 * and a hint flag loaded once per object. The constructor registers the object for `IsRaised`, the
 * newest replacing the one before.
 */
#include "game/Scripts/Models/Progress/TutorialBattleFlag.h"

#include <utility>

#include "framework/CloudSave/CloudData.h"
#include "framework/RemoteConfig/GameConstant.h"

namespace vesk {

TutorialBattleFlag::TutorialBattleFlag() { PerRun<Ref<TutorialBattleFlag>>() = this; }

bool TutorialBattleFlag::IsRaised() {
  const auto& flag = PerRun<Ref<TutorialBattleFlag>>();
  return flag && flag->IsTutorialBattle();
}

bool TutorialBattleFlag::IsTutorialBattle() {
  if (Preferences::GetFlag(IS_TUTORIAL_BATTLE)) return false;
  const bool hasTutorial = GameConstant::Get().TutorialKind != 0;
  if (!hasTutorial) SetIsTutorialBattle(false);
  // Loaded once, so a value given to `SetIsTutorialEnded` afterwards is not overwritten by a
  // further read.
  if (std::exchange(_tutorialInit, false)) {
    _isTutorialEnded = Preferences::GetFlag(IS_TUTORIAL_ENDED);
    if (_isTutorialEnded) SetIsTutorialBattle(false);
  }
  return hasTutorial;
}

void TutorialBattleFlag::SetIsTutorialBattle(bool isTutorialBattle) {
  // Stored inverted, because the preference means done: true saves 0 and false saves 1.
  CloudData::Instance().SavePrefs(IS_TUTORIAL_BATTLE, isTutorialBattle ? 0 : 1);
}

}  // namespace vesk
