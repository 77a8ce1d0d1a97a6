/// The medals won in races and events, by the medal's key.
#pragma once

#include <string>

#include "framework/Architecture/Models/Counts.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

struct MedalDatas {
  void Describe(Fields& f);

  OrderedMap<std::string, int> NumData;
  OrderedMap<std::string, int> TimeData;  ///< The best time, in minutes.
};

class ModelMedal : public SaveModel<MedalDatas> {
 public:
  ModelMedal() : SaveModel("Medal") {}

  void AddMedal(const std::string& key) { ++Data.NumData[key]; }
  void AddMedal(const std::string& key, int minutes);

  int GetMedal(const std::string& key) const { return CountOf(Data.NumData, key); }
  /// -1 for a medal that was never timed.
  float GetBestTime(const std::string& key) const;

  int GetSumMedal() const { return SumOfCounts(Data.NumData); }
  int GetSumMedalPower() const { return kPowerPerMedal * GetSumMedal(); }

 private:
  static constexpr int kPowerPerMedal = 5;
};

}  // namespace vesk
