/// The race's simulated rivals, their names, and the rewards by place.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace vesk {

class PlayerNameListInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  /// Refills `Names` from the one text in which they are easier to write, split at every space.
  void SetName();

  std::vector<std::string> Names;

 private:
  std::string _names;
};

/// How far one rival gets by the end of the race.
struct RaceMemberInfo {
  void Describe(Fields& f);

  /// Between two steps of its progress.
  int UpdatingSpanHour = 0;
  int EndStory = 0;
  int EndRank = 0;
  int EndEnergyUpgradedLevel = 0;
};

struct RaceMemberList {
  void Describe(Fields& f);

  std::vector<RaceMemberInfo> Members;
};

class RaceMemberGroupInfo : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  std::vector<RaceMemberList> Group;
};

class RaceRewardListInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  /// From the first place down.
  std::vector<double> Rewards;
};

}  // namespace vesk
