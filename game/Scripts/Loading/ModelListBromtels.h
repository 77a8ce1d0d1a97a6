/// The game's models. It follows the framework's list, whose version model one of them asks while it loads.
#pragma once

#include "framework/Architecture/Models/OwningModelList.h"

namespace vesk {

class ModelListBromtels : public OwningModelList {
 public:
  ModelListBromtels();
};

}  // namespace vesk
