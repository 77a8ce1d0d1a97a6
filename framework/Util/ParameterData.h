/// A parameter that grows with a level. Its user says how.
#pragma once

#include "engine/assets/Fields.h"

namespace vesk {

template <class E>
struct ParameterData {
  void Describe(Fields& f) {
    f("BaseValue", BaseValue);
    f("IncreaseRatePerLv", IncreaseRatePerLv);
  }

  E BaseValue{};
  E IncreaseRatePerLv{};
};

}  // namespace vesk
