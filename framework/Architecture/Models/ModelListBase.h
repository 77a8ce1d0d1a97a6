/// One list of models for the registry: those that the subclass owns, and the assets that content adds.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/Architecture/Models/ScriptableModelBase.h"

namespace vesk {

class ModelListBase : public Asset {
 public:
  void Describe(Fields& f) override;

  virtual std::vector<IModel*> Unsavables() = 0;
  virtual std::vector<ISavableModel*> Savables() = 0;

  /// `Savables`, then `ScriptableSavables`: the order of loading and saving.
  std::vector<ISavableModel*> AllSavables();

  std::vector<Ref<ScriptableModelBase>> Scriptables;
  std::vector<Ref<ScriptableSavableModelBase>> ScriptableSavables;
};

}  // namespace vesk
