/// The player's state in the race against simulated rivals.
#pragma once

#include <string>
#include <vector>

#include "game/Scripts/Models/Progress/TimedModeProgress.h"

namespace vesk {

/// Its `EventActivatedAt` anchors the whole cycle of races and events.
struct RaceProgressData : TimedModeProgress {
  void Describe(Fields& f);

  /// Unlike `IsEventOpen`, false at both ends of the window.
  bool IsEventTime() const;
  /// The window has not begun.
  bool IsOutTime() const;

  /// Both reset the race's story and deck. Only leaving empties the race cash.
  void Join(std::vector<std::string> memberNameList, std::vector<int> onlineMemberIndexList);
  void Leave();

  void UpdateOnlineStates(std::vector<int> onlineMemberIndexList, DateTime at);

  /// Both are empty outside a race.
  std::vector<std::string> MemberNameList;
  std::vector<int> OnlineMemberIndexList;
  DateTime LastOnlineStateUpdatedAt;
};

class ModelRaceProgress : public SaveModel<RaceProgressData> {
 public:
  ModelRaceProgress() : SaveModel("RaceProgress") {}
};

}  // namespace vesk
