/// Feeds `ModelAdWatchData` from the ad service. A run needs one; it goes on counting after the component is gone.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class AdWatchCounter : public Component {
 private:
  void Started() override;
};

}  // namespace vesk
