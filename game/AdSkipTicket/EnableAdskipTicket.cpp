/*
 * Switches its nodes on or off by one test of the remote tuning and the battle count. The test
 * runs when this component is enabled, so a count reached later shows at the next enabling.
 */
#include "game/AdSkipTicket/EnableAdskipTicket.h"

#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"

namespace vesk {

bool EnableAdskipTicket::IsActive() {
  const auto& tuning = GameConstant::Get();
  return tuning.EnableAdSkipTicket && ModelUserProperty::GetBattleCount() >= tuning.AdSkipTicketOpenBattleCount;
}

void EnableAdskipTicket::Describe(Fields& f) {
  f.Optional("obj", _obj);
  f("objs", _objs);
}

void EnableAdskipTicket::Enabled() {
  const bool isOpen = IsActive();
  if (_obj) _obj->SetActive(isOpen);
  for (const auto& obj : _objs) obj->SetActive(isOpen);
}

}  // namespace vesk
