/// What a battle's loop steps. Battle time is the frame time multiplied by the battle's speed.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace vesk {

class IUpdate {
 public:
  virtual ~IUpdate() = default;

  virtual void UPD(float deltaTime) = 0;
  /// Once true, the owner of an update list drops it.
  virtual bool IsKilled() const = 0;
};

/// An entry of an update list. Being destroyed counts as being killed.
class UpdateRef {
 public:
  template <class T>
  UpdateRef(T& object) : _update(&object), _lifeline(object.GetLifeline()) {}

  bool IsGone() const { return !_lifeline.IsAlive() || _update->IsKilled(); }
  void UPD(float deltaTime) const { _update->UPD(deltaTime); }

 private:
  IUpdate* _update;
  Lifeline _lifeline;
};

/// The battle speed at which a step of `deltaTime` is taken in this frame; 1 where no time passes.
inline float SpeedRateOf(float deltaTime) { return deltaTime > 0 && Time::Delta() > 0 ? deltaTime / Time::Delta() : 1; }

}  // namespace vesk
