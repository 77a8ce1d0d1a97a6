/// Shows a warning, in every scene, for as long as the device has no network.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class NetworkChecker : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;
  void FixedStep() override;

  Ref<Node> _worningPanel;
};

}  // namespace vesk
