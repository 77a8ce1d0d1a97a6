/// A sprite, asset or other resource under a name.
#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace vesk {

template <class R>
struct ResourceKeyValue {
  void Describe(Fields& f) {
    f.Required("Key", Key);
    f("Resource", Resource);
  }

  std::string Key;
  R Resource{};
};

}  // namespace vesk
