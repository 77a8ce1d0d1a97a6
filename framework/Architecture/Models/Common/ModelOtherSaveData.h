/// A bag of small values of any type, by key. It is never restored from the cloud.
#pragma once

#include <string>

#include "framework/Architecture/Models/SaveModel.h"
#include "framework/CloudSave/Base64.h"

namespace vesk {

struct OtherSaveData {
  void Describe(Fields& f) { f("SaveDic", SaveDic); }

  /// Each value is the Base64 of its JSON text.
  OrderedMap<std::string, std::string> SaveDic;
};

class ModelOtherSaveData : public SaveModel<OtherSaveData> {
 public:
  static constexpr const char* kKey = "OtherSaveData";

  ModelOtherSaveData() : SaveModel(kKey) {}

  /// A stored value that is not a `T` is reported as damage, like any unreadable value, and gives the default.
  template <class T>
  T GetData(const std::string& key, T defaultValue) const {
    const std::string* stored = Data.SaveDic.Find(key);
    if (!stored) return defaultValue;
    try {
      T value{};
      FromJson(FromBase64(*stored), value);
      return value;
    } catch (const DataError&) {
      CloudData::Instance().ReportUnreadable(kKey);
      return defaultValue;
    }
  }

  template <class T>
  void SetData(const std::string& key, const T& value) {
    Data.SaveDic[key] = ToBase64(ToJson(value));
  }

  void CloudCheck() override {}
  void CloudLoad() override {}
  void CloudSave() override {}
};

}  // namespace vesk
