/// Destroys its node some time after it starts, or as soon as it is hidden.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace vesk {

class WaitDestory : public Component {
 public:
  void Describe(Fields& f) override { f("time", _time); }

 private:
  void Started() override { Run(DestroyLater()); }
  void Disabled() override { GetNode().Destroy(); }

  Routine DestroyLater() {
    co_await Seconds{_time};
    GetNode().Destroy();
  }

  float _time = 3;
};

}  // namespace vesk
