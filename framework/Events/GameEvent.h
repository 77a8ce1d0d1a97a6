/// The records that `GameEvents` announces.
#pragma once

#include <string>

#include "framework/Events/EventParams.h"

namespace vesk {

enum class GameMode { Normal = 0 };

struct GameEvent {
  GameEvent Clone() const { return *this; }

  /// One of `EventKind`, or a feature's own name.
  std::string Name{};
  int MainLevel = 0;
  int Level = 0;
  std::string ID{};
  GameMode Mode = GameMode::Normal;
  int RewardedCoinAmount = 0;
  std::string SegmentID{};
  EventParams SpecificGameParams{};
};

struct GameDTO {
  GameMode Mode = GameMode::Normal;
  int ID = 0;
  int Level = 0;
  int ModeLevel = 0;
};

struct GameHuntDTO : GameDTO {
  int HuntID = 0;
  int HuntNum = 0;
};

}  // namespace vesk
