/// Runs, when its scene starts, the service set-ups that have not run yet.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "framework/Architecture/Services/LocatorSetUpBase.h"

namespace vesk {

class LocatorInit : public Component {
 public:
  void Describe(Fields& f) override { f("locatorSetUps", _locatorSetUps); }

 private:
  void Started() override {
    for (const auto& setUp : _locatorSetUps) setUp->Initialize();
  }

  std::vector<Ref<LocatorSetUpBase>> _locatorSetUps;
};

}  // namespace vesk
