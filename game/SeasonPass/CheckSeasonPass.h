/// Counts the player's spawns toward the season pass's keys, and makes the premium pass owned when it is delivered.
/// It sits with the grant managers, which are never hidden.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class PackDefinition;
struct GameEvent;

class CheckSeasonPass : public Component {
 private:
  void Enabled() override;
  void Disabled() override;

  void OnEvent(const GameEvent& gameEvent);
  void OnPackDelivered(const PackDefinition& pack);
};

}  // namespace vesk
