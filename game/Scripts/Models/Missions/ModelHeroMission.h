/// The missions on which heroes have been sent.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

struct HeroMissionProgressData {
  void Describe(Fields& f);

  bool IsEnd() const;
  /// The time left as green rich text: "45m", or "26h 03m".
  std::string GetTimeStr() const;

  DateTime EndTime;
  std::vector<int> HeroList;
  bool IsSuccess = false;  ///< Decided when the mission starts.
  bool IsHide = false;     ///< The result has been collected or dismissed.
};

/// A saved mission that the table lacks, or one that no heroes could have been sent on, counts as damage.
struct HeroMissionProgressDatas {
  void Describe(Fields& f);

  /// Replaces an entry of that id.
  void Add(int id, HeroMissionProgressData data);
  /// Null for a mission that has not been started.
  HeroMissionProgressData* Get(int id) { return List.Find(id); }
  void Remove(int missionID);

  /// Resets on the first call of a new day.
  void CheckDay();
  /// Removes the hidden entries.
  void Reset();

  bool IsGoingMission(int heroID) const;
  /// Whether the missions' badge shows.
  bool IsBatch() const;

  DateTime PlayDate;  ///< The midnight before the last `CheckDay`.
  OrderedMap<int, HeroMissionProgressData> List;
  /// Raised when an entry comes or goes.
  Signal<> OnMissionChange;
};

class ModelHeroMission : public SaveModel<HeroMissionProgressDatas> {
 public:
  ModelHeroMission() : SaveModel("HeroMission") {}
};

}  // namespace vesk
