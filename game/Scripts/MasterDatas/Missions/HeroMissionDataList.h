/// The missions on which heroes are sent away, and what each difficulty takes and pays.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };
EnumNames NamesOf(Difficulty);

struct HeroMissionData {
  void Describe(Fields& f);

  int ID = 0;
  std::string Name;
  std::string Description;
  TextKey NameKey;
  TextKey DescriptionKey;
  vesk::Difficulty Difficulty{};
};

struct HeroMissionDifficultyData {
  void Describe(Fields& f);

  vesk::Difficulty Difficulty{};
  /// The price of finishing at once.
  int SkipGem = 0;
  /// Hours.
  int MissionTime = 0;
  /// Per cent, for each hero sent.
  float SuccessRate = 0;
  /// The kind by name, such as "Card", "DungeonKey" or "Rune".
  std::string Reward;
  int RewardNum = 0;
  vesk::Color Color;

  /// The chance in per cent with `heroes` sent, at most 100.
  float Chance(int heroes) const;
  /// Whether a mission with `heroes` sent succeeds against `roll`, drawn from 0 to 100 with both ends included. A
  /// chance of 100 succeeds whatever the roll.
  bool IsSuccess(int heroes, float roll) const;
};

class HeroMissionDataList : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// The first entry of that difficulty, or null.
  const HeroMissionDifficultyData* GetDifficultyData(vesk::Difficulty difficulty) const;

  std::vector<HeroMissionData> List;
  std::vector<HeroMissionDifficultyData> DifficultyData;
};

}  // namespace vesk
