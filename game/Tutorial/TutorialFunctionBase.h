/// A small hook that a tutorial step runs when it starts or when it ends.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class TutorialFunctionBase : public Component {
 public:
  virtual void Ready() = 0;
};

}  // namespace vesk
