/*
 * Turns scene start and the end of a battle, whether completed, lost or retired, into a request to
 * the time limit checker, which itself decides whether the bonus opens.
 */
#include "game/LoginReward/CheckLoginBonus.h"

#include "engine/assets/Fields.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/LoginReward/TimeLimitChecker.h"

namespace vesk {

void CheckLoginBonus::Describe(Fields& f) { f("timeLimitChecker", _timeLimitChecker); }

void CheckLoginBonus::Started() { _timeLimitChecker->Check({}); }

void CheckLoginBonus::Enabled() { GameEvents::OnEvent().Add(this, &CheckLoginBonus::OnEvent); }

void CheckLoginBonus::Disabled() { GameEvents::OnEvent().Remove(this, &CheckLoginBonus::OnEvent); }

void CheckLoginBonus::OnEvent(const GameEvent& gameEvent) {
  const std::string& name = gameEvent.Name;
  if (name != EventKind::COMPLETE && name != EventKind::GAME_OVER && name != EventKind::RETIRE) return;
  // Equality, not a minimum: with a threshold of 3, a count of 3 runs the check and a count of 4
  // does not.
  if (ModelUserProperty::GetBattleCount() == GameConstant::Get().LoginBonusBattleCount) _timeLimitChecker->Check({});
}

}  // namespace vesk
