#include "game/CloudSave/WQCloudData.h"

#include "engine/core/Log.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/CloudSave/CloudData.h"

namespace vesk {
namespace {

struct Flag {
  const char* key;
  int defaultValue;
};

constexpr Flag kFlags[] = {
    {"FirstGiveGemSaveKey", 0},
    {"TutorialEnergyLevelUpEnd", 0},
    {"IsTutorialBattle", 0},
    {"IsTutorialEnded", 0},
    {"IsTutorialUpgradeEnded", 0},
    {"CheckOpening", 0},
    {"EnergyChargerIsFirstTime", 1},
    {"FirstGachaBadgeAlreadyOpen", 0},
    {"AdEnergyFirstFree", 1},
    {"AdResultCoinFirstFree", 1},
    {"speedUpTry", 0},
    {"IS_TUTORIAL_EVOLUTION_UNLOCK_ENDED", 1},
};

/// Calls `visit` with the key and the default of each value of the save file that belongs to no model and travels. The
/// others stay each device's own: a device that took another's login bonus days would show the day's bonus twice.
template <class Visitor>
void ForEachLooseValue(Visitor visit) {
  visit("PURCHASE_ONE_TIME_PACK", false);
  visit("StoryupPurchaseTime", DateTime::MinValue());
  visit("StoryupPurchaseFource", false);
}

/// Goes on past a model's error, so that the log names every model that has one. False after an error.
bool ForEachModel(void (ISavableModel::*operation)(), const std::string& logPrefix) {
  bool hasSucceeded = true;
  for (ISavableModel* model : Models::Instance()->GetALLModel()) {
    try {
      if (!model->IsLoaded()) model->Load();
      (model->*operation)();
    } catch (const std::exception& error) {
      LogError(logPrefix + error.what());
      hasSucceeded = false;
    }
  }
  return hasSucceeded;
}

/// Like a model's `CloudCheck`: every flag is 0 or 1, as a launch reads it. False after an error.
bool CheckFlags(const std::string& logPrefix) {
  CloudData& data = CloudData::Instance();
  bool hasSucceeded = true;
  for (const auto& [key, defaultValue] : kFlags) {
    if (!data.KeyExistsCloud<int>(key)) continue;
    const int flag = data.LoadCloud(key, defaultValue);
    if (flag == 0 || flag == 1) continue;
    LogError(logPrefix + "the cloud's \"" + key + "\" is no flag");
    hasSucceeded = false;
  }
  return hasSucceeded;
}

}  // namespace

bool WQCloudData::Load() {
  // Half a restore would be worse than none: the stage from the cloud, say, and the wallet from the device.
  if (!ForEachModel(&ISavableModel::CloudCheck, "[CloudLoad]") || !CheckFlags("[CloudLoad]")) return false;
  CloudData& data = CloudData::Instance();
  ForEachModel(&ISavableModel::CloudLoad, "[CloudLoad]");
  for (const auto& [key, defaultValue] : kFlags) {
    if (data.KeyExistsCloud<int>(key)) data.SavePrefs(key, data.LoadCloud(key, defaultValue));
  }
  // These are the cloud's whether it holds them or not: one that it lacks goes back to its default.
  ForEachLooseValue([&data](const char* key, auto defaultValue) { data.Save(key, data.LoadCloud(key, defaultValue)); });
  // Saved in the same frame as the flags. Were the restore to count as done while the disk still held the old models,
  // a crash would bring those back and push them over the cloud copy.
  ForEachModel(&ISavableModel::Save, "[CloudLoad]");
  return true;
}

void WQCloudData::AllSave() {
  CloudData& data = CloudData::Instance();
  data.isAllLoading = true;
  ForEachModel(&ISavableModel::CloudSave, "[CloudSave]");
  for (const auto& [key, defaultValue] : kFlags) {
    if (Preferences::HasKey(key)) data.SavePrefs(key, Preferences::GetInt(key, defaultValue));
  }
  ForEachLooseValue([&data](const char* key, auto defaultValue) {
    if (data.KeyExists(key)) data.SaveCloud(key, data.Load(key, defaultValue));
  });
  data.CloudSave();
  data.isAllLoading = false;
}

}  // namespace vesk
