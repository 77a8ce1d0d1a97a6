/// The race field's entries, and the rows in which the ranking views show them.
#pragma once

#include <string>

namespace vesk {

/// Where one member of the race stands. Story and rank count from 0.
struct RaceMemberProgress {
  bool IsMe = false;
  std::string Name;
  bool IsOnline = false;
  int Story = 0;
  int Rank = 0;
  float EnergyProductionSpeed = 0;
};

/// One line of a ranking. Place, story and rank count from 1, as the player reads them.
struct RaceRankingListItemViewData {
  int Rank = 0;
  std::string Name;
  bool IsOnline = false;
  bool IsMe = false;
  int Story = 0;
  int DeckRank = 0;
  float EnergyProductionSpeed = 0;
  /// Only at the very start, where story and rank tell nobody apart.
  bool ShowEnergyProductionSpeed = false;
  int Reward = 0;
};

}  // namespace vesk
