/// Grant delivered limited bonus packs to the two timed bonus states: each manager takes the kinds on its own list.
#pragma once

#include <vector>

#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class IAPItemLimitedBonusPack;
class PackDefinition;

/// What the two managers share; each names its own state.
template <class Self, class Model>
class BonusStateManager : public SingletonBehaviour<Self> {
 public:
  void Describe(Fields& f) override;

  std::vector<Ref<IAPItemLimitedBonusPack>> LimitedPacks;

 private:
  void Started() override;
  void OnPackDelivered(const PackDefinition& pack);
};

class ModelBonusCashState;
class ModelBonusProductState;

class BonusCashStateManager : public BonusStateManager<BonusCashStateManager, ModelBonusCashState> {};
class BonusProductStateManager : public BonusStateManager<BonusProductStateManager, ModelBonusProductState> {};

}  // namespace vesk
