/*
 * Listens to the game events while enabled. On a completed, lost or retired battle it compares the
 * battle count with the configured one, and opens the pop-up if they match.
 */
#include "game/AdSkipTicket/CheckAdSkipTicket.h"

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"

namespace vesk {

void CheckAdSkipTicket::Enabled() { GameEvents::OnEvent().Add(this, &CheckAdSkipTicket::OnEvent); }

void CheckAdSkipTicket::Disabled() { GameEvents::OnEvent().Remove(this, &CheckAdSkipTicket::OnEvent); }

void CheckAdSkipTicket::OnEvent(const GameEvent& gameEvent) {
  const std::string& name = gameEvent.Name;
  if (name != EventKind::COMPLETE && name != EventKind::GAME_OVER && name != EventKind::RETIRE) return;
  const auto& tuning = GameConstant::Get();
  // Equality, not "at least": with an opening count of 3, the pop-up comes at 3 and not at 2 or 4,
  // whereas `EnableAdskipTicket::IsActive` stays true from 3 on.
  if (tuning.EnableAdSkipTicket && ModelUserProperty::GetBattleCount() == tuning.AdSkipTicketOpenBattleCount) {
    PopUpManager::Instance()->Open(PopUpKey::AdSkipTicketFirst);
  }
}

}  // namespace vesk
