/// The registry of the game's tables, which hands each out by its exact class.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class MasterDataList : public Asset {
 public:
  void Describe(Fields& f) override;

  std::vector<Ref<Asset>> Scriptables;
};

class MasterData : public SingletonBehaviour<MasterData> {
 public:
  void Describe(Fields& f) override;

  /// Throws for a class that the list does not hold.
  template <class T>
  T& GetData() {
    return static_cast<T&>(Fetch(typeid(T)));
  }

  template <class T>
  bool HasData() {
    InitIfNeed();
    return _datas.contains(typeid(T));
  }

 private:
  void Woke() override;

  Asset& Fetch(const std::type_info& type);
  void InitIfNeed();

  Ref<MasterDataList> _masterDataList;
  bool _isInited = false;
  std::unordered_map<std::type_index, Asset*> _datas;
};

template <class T>
T& GetData() {
  return MasterData::Instance()->GetData<T>();
}

}  // namespace vesk
