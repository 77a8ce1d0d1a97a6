/// Asks the player to update when the remote configuration announces a newer version.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class RemoteConfigFetch;

class CheckOldVersion : public Component {
 public:
  void Describe(Fields& f) override;

  /// An announcement that is empty or malformed opens nothing.
  void CheckVersion();

 private:
  void Started() override;

  Ref<RemoteConfigFetch> _rcFetch;
};

}  // namespace vesk
