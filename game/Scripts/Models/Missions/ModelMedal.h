/// The medals won in races and events, by the medal's key.
#pragma once

#include <string>

#include "framework/Architecture/Models/Counts.h"
#include "framework/Architecture/Models/SaveModel.h"
#include "game/Scripts/MasterDatas/Modes/MedalListInfo.h"

namespace vesk {

/// A saved medal that the medal table lacks, or a count or a time that no race or event could give, counts as damage.
struct MedalDatas {
  /// A race and an event come once a week, so this many of one medal would take twenty thousand years. The counts stop
  /// here.
  static constexpr int kMostMedals = 1'000'000;
  /// Longer than any event lasts. A clock set back or on can make a time that no player spent, which stops at the ends.
  static constexpr int kMostMinutes = 365 * 24 * 60;

  void Describe(Fields& f);

  OrderedMap<std::string, int> NumData;
  OrderedMap<std::string, int> TimeData;  ///< The best time, in minutes.
};

class ModelMedal : public SaveModel<MedalDatas> {
 public:
  ModelMedal() : SaveModel("Medal") {}

  void AddMedal(const std::string& key);
  void AddMedal(const std::string& key, int minutes);

  int GetMedal(const std::string& key) const { return CountOf(Data.NumData, key); }
  /// -1 for a medal that was never timed.
  float GetBestTime(const std::string& key) const;

  /// How many of a medal of the table the player has, and the best time in which one was earned.
  int GetNum(const MedalData& medal) const { return GetMedal(medal.SaveKey); }
  float GetBestTime(const MedalData& medal) const { return GetBestTime(medal.SaveKey); }

  int GetSumMedal() const { return SumOfCounts(Data.NumData); }
  int GetSumMedalPower() const { return kPowerPerMedal * GetSumMedal(); }

 private:
  static constexpr int kPowerPerMedal = 5;
};

}  // namespace vesk
