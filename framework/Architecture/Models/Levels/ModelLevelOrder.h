/// The order in which levels are played, which remote configuration can rearrange.
#pragma once

#include <string>
#include <vector>

#include "framework/Architecture/Models/ScriptableModelBase.h"
#include "framework/RemoteConfig/RCValue.h"

namespace vesk {

enum class LevelMode { Classic = 0, Survival = 1 };

class ModelLevelSettingsBase : public Asset {
 public:
  void Describe(Fields& f) override { f.Required("ID", ID); }

  virtual LevelMode Mode() const = 0;

  int ID = 0;
};

class ModelLevelOrder : public ScriptableModelBase {
 public:
  void Describe(Fields& f) override;

  /// The level that the remote list names at `index`, or else the one at that place in `Order`; both lists repeat.
  /// Throws where a list is empty, the index negative, or the level not a `T`.
  template <class T = ModelLevelSettingsBase>
  T& GetLevel(int index) const {
    return dynamic_cast<T&>(FindLevel(index));
  }

  std::vector<Ref<ModelLevelSettingsBase>> GetOrder() const;

  std::string OrderPrefix;
  std::vector<Ref<ModelLevelSettingsBase>> Order;

 private:
  ModelLevelSettingsBase& FindLevel(int index) const;

  Ref<RCValueIntList> _customOrder;
};

}  // namespace vesk
