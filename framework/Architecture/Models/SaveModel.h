/// The body of every model that saves one record under one key.
#pragma once

#include <optional>
#include <string>

#include "framework/Architecture/Models/Models.h"
#include "framework/CloudSave/CloudData.h"

namespace vesk {

// Both of these assign a whole new record over the old. Its holders and its signals' handlers stay good, and what the
// stored text lacks falls back to the record's defaults.

/// An absent key leaves `record` as it is; a stored null makes it new.
template <class Record>
void LoadRecord(const std::string& key, Record& record) {
  record = CloudData::Instance().Load<std::optional<Record>>(key, record).value_or(Record());
}

/// A key that the cloud lacks leaves `record` as it is.
template <class Record>
void LoadCloudRecord(const std::string& key, Record& record) {
  record = CloudData::Instance().LoadCloud(key, record);
}

/// Throws `DataError` where the cloud holds under `key` something that is not a `Record`.
template <class Record>
void CheckCloudRecord(const std::string& key) {
  Record scratch{};
  LoadCloudRecord(key, scratch);
}

/// What `Load` does once the model is loaded.
enum class SecondLoad { ReadsAgain, IsIgnored };

template <class Record>
class SaveModel : public ISavableModel {
 public:
  bool IsLoaded() const override { return _isLoaded; }
  bool LoadFirst() const override { return true; }

  void Load() override {
    if (_isLoaded && _secondLoad == SecondLoad::IsIgnored) return;
    LoadRecord(_key, Data);
    _isLoaded = true;
  }

  /// Does nothing before `Load`, when it would put a default record over the stored one.
  void Save() override {
    if (_isLoaded) CloudData::Instance().Save(_key, Data);
  }

  void CloudCheck() override { CheckCloudRecord<Record>(_key); }
  void CloudLoad() override { LoadCloudRecord(_key, Data); }
  void CloudSave() override { CloudData::Instance().SaveCloud(_key, Data); }

  /// The same object for the whole run. The entries of its maps and lists are not: a restore replaces them.
  Record Data;

 protected:
  explicit SaveModel(const char* key, SecondLoad secondLoad = SecondLoad::ReadsAgain)
      : _key(key), _secondLoad(secondLoad) {}

 private:
  std::string _key;
  SecondLoad _secondLoad;
  bool _isLoaded = false;
};

}  // namespace vesk
