/// The base of a component of which one instance is wanted. A second one takes its whole node away when it wakes.
#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/World.h"

namespace vesk {

template <class T>
class SingletonBehaviour : public Component {
 public:
  /// The first active `T` in the scene, remembered until it is destroyed. Empty where there is none.
  static Ref<T> Instance() {
    Ref<T>& instance = PerRun<Cache>()._instance;
    if (!instance) instance = World::Get().FindFirst<T>();
    return instance;
  }

 protected:
  /// An override begins with `if (!CheckInstance()) return;`.
  void Woke() override { CheckInstance(); }

  /// Whether this is the instance. If not, its node is destroyed.
  bool CheckInstance() {
    if (Instance().Get() == this) return true;
    GetNode().Destroy();
    return false;
  }

 private:
  struct Cache {
    Ref<T> _instance;
  };
};

}  // namespace vesk
