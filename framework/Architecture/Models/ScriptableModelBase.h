/// The bases of the models that content sets up as assets.
#pragma once

#include "engine/assets/Asset.h"
#include "framework/Architecture/Models/IModel.h"

namespace vesk {

class ScriptableModelBase : public Asset, public IModel {};

class ScriptableSavableModelBase : public Asset, public ISavableModel {
 public:
  bool IsLoaded() const override { return _isLoaded; }

 protected:
  void SetIsLoaded(bool isLoaded) { _isLoaded = isLoaded; }

 private:
  bool _isLoaded = false;
};

}  // namespace vesk
