/*
 * Keeps saved values as JSON in the save file of device storage and hands them on to the cloud
 * values while `IsEnableSave` allows. Setting cloud values and pushing them are separate steps,
 * both behind that same gate. Reads and deletions here touch the device alone, so a deleted key
 * keeps its cloud value.
 */
#include "framework/CloudSave/CloudData.h"

#include "engine/Engine.h"
#include "framework/CloudSave/CloudSaveManager.h"
#include "platform/Cloud.h"
#include "platform/Services.h"
#include "platform/Storage.h"

namespace vesk {

using platform::Store;

const std::string* CloudData::FindLocal(const std::string& key) const {
  return Platform().storage->Find(Store::SaveFile, key);
}

void CloudData::WriteLocal(const std::string& key, std::string json) {
  Platform().storage->Set(Store::SaveFile, key, std::move(json));
}

void CloudData::SaveSerialized(const std::string& key, std::string json) {
  WriteLocal(key, json);
  if (IsEnableSave()) _prefs.SetSerialized(key, json);
}

void CloudData::DeleteKey(const std::string& key) { Platform().storage->Erase(Store::SaveFile, key); }

void CloudData::ReportUnreadable(const std::string& key) { Platform().storage->ReportUnreadable(Store::SaveFile, key); }

void CloudData::CloudSave() {
  if (IsEnableSave()) Platform().cloud->Push();
}

// `isAllLoading` overrides the sign-in, pending-restore and hold flags, but not the recovery
// check.
bool CloudData::IsEnableSave() const {
  // A run that stood a default in for an unreadable value must not hand that default to the cloud.
  return (isAllLoading || CloudSaveManager::IsEnableSave()) && !Platform().storage->NeedsRecovery();
}

}  // namespace vesk
