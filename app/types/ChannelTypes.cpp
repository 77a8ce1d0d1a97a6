/*
 * Registers the game's event channels, nine events with a listener for each, all declared through
 * one header.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Events/GameChannels.h"

namespace vesk {

void AddChannelTypes(TypeRegistry& types) {
  // Events and listeners are added in pairs; a channel for a new kind of value needs an entry for
  // both.
  types.Add<GameEvent_, GameEventListener_>();
  types.Add<GameEventDouble, GameEventListenerDouble>();
  types.Add<GameEventFloat, GameEventListenerFloat>();
  types.Add<GameEventInt, GameEventListenerInt>();
  types.Add<GameEventString, GameEventListenerString>();
  types.Add<GameEventCastle, GameEventListenerCastle>();
  types.Add<GameEventSoldier, GameEventListenerSoldier>();
  types.Add<GameEventRewardCustom, GameEventListenerRewardCustom>();
  types.Add<GameEventDungeonData, GameEventListenerDungeonData>();
}

}  // namespace vesk
