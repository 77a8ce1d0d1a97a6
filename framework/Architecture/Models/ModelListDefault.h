/// The framework's own models.
#pragma once

#include "framework/Architecture/Models/OwningModelList.h"

namespace vesk {

class ModelListDefault : public OwningModelList {
 public:
  ModelListDefault();
};

}  // namespace vesk
