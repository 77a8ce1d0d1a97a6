/// A model list that makes and owns one model of each class that its subclass adds.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "framework/Architecture/Models/ModelListBase.h"

namespace vesk {

class OwningModelList : public ModelListBase {
 public:
  std::vector<IModel*> Unsavables() override { return _unsavables; }
  std::vector<ISavableModel*> Savables() override { return _savables; }

 protected:
  /// The order given is the order of loading and saving.
  template <class... Types>
  void Add() {
    (Keep(std::make_unique<Types>()), ...);
  }

 private:
  template <class Model>
  void Keep(std::unique_ptr<Model> model) {
    if constexpr (std::is_base_of_v<ISavableModel, Model>) {
      _savables.push_back(model.get());
    } else {
      _unsavables.push_back(model.get());
    }
    _owned.push_back(std::move(model));
  }

  std::vector<std::unique_ptr<IModel>> _owned;
  std::vector<IModel*> _unsavables;
  std::vector<ISavableModel*> _savables;
};

}  // namespace vesk
