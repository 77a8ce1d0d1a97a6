#include "game/Scripts/Models/Missions/ModelMedal.h"

namespace vesk {

void MedalDatas::Describe(Fields& f) {
  f("NumData", NumData);
  f("TimeData", TimeData);
}

void ModelMedal::AddMedal(const std::string& key, int minutes) {
  AddMedal(key);
  const int* best = Data.TimeData.Find(key);
  if (!best || minutes < *best) Data.TimeData[key] = minutes;
}

float ModelMedal::GetBestTime(const std::string& key) const {
  const int* best = Data.TimeData.Find(key);
  return best ? static_cast<float>(*best) : -1;
}

}  // namespace vesk
