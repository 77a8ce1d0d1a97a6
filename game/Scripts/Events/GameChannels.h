/// The event channels for the game's own types, and their listeners.
#pragma once

#include <string>

#include "framework/Events/Channels.h"

namespace vesk {

// Names are enough here, because the channels carry these two only through Ref.
class Castle;
class Soldier;

struct RewardCustomData {
  std::string RewardName;
  std::string Kind;
};

struct DungeonData {
  int Id = 0;
  int Level = 0;
};

// A derived class, unlike an alias, is a distinct type that other headers can declare ahead by
// name.
class GameEventCastle : public GameEventBase<Ref<Castle>> {};
class GameEventSoldier : public GameEventBase<Ref<Soldier>> {};
class GameEventRewardCustom : public GameEventBase<RewardCustomData> {};
class GameEventDungeonData : public GameEventBase<DungeonData> {};

// Both arguments must agree: the first is the payload carried by the channel named second.
class GameEventListenerCastle : public GameEventListenerBase<Ref<Castle>, GameEventCastle> {};
class GameEventListenerSoldier : public GameEventListenerBase<Ref<Soldier>, GameEventSoldier> {};
class GameEventListenerRewardCustom : public GameEventListenerBase<RewardCustomData, GameEventRewardCustom> {};
class GameEventListenerDungeonData : public GameEventListenerBase<DungeonData, GameEventDungeonData> {};

}  // namespace vesk
