/// The base of a component of which one is wanted, and which is made on demand where the scene has none.
#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/World.h"

namespace vesk {

template <class T>
class SelfMadeInstance : public Component {
 public:
  static T& Instance() {
    Ref<T>& instance = PerRun<Recorded>().instance;
    if (!instance) instance = World::Get().FindFirst<T>();
    if (!instance) instance = World::Get().Root().AddChild(TypeName(typeid(T))).template Add<T>();
    return *instance;
  }

 protected:
  void Woke() override { Record(); }

  /// False if another is the instance. This component is then removed; its node stays.
  bool Record() {
    Ref<T>& instance = PerRun<Recorded>().instance;
    if (!instance) instance = static_cast<T*>(this);
    if (instance.Get() == this) return true;
    Destroy();
    return false;
  }

 private:
  struct Recorded {
    Ref<T> instance;
  };
};

}  // namespace vesk
