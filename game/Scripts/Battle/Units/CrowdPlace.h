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

  /// Pops up at the gate, and fans out from there to its place. With few `comrades` on the field that is near the
  /// middle, where a lone fighter is seen to reach its foe.
  void StepOut(int comrades);

 private:
  Ref<ParticleSystem> _dust;
  /// The middle of the places, from the unit. Set back, it keeps two fronts from standing in each other.
  Vec2 _centre;
  /// The farthest that a place lies from there, along the lane and across it.
  Vec2 _reach;
  float _fanOutTime = 1;
  float _popTime = 0.25F;
};

}  // namespace vesk
