/// Sets a unit's picture a little apart from where the rules have it, each in another place, so that units that
/// stand on one spot still read as a crowd.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace vesk {

class ParticleSystem;

class CrowdPlace : public Component {
 public:
  void Describe(Fields& f) override;

  /// Pops up at the gate, and fans out from there to its place.
  void StepOut();

 private:
  Ref<ParticleSystem> _dust;
  /// The farthest that a place lies from the unit, along the lane and across it.
  Vec2 _reach;
  float _fanOutTime = 1;
  float _popTime = 0.25F;
};

}  // namespace vesk
