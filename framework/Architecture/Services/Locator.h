/// Hands out the run's services by type. A service is found only under the type that it was registered as.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/PerRun.h"

namespace vesk {

class Locator {
 public:
  /// Replaces an earlier one. The caller keeps it alive for the run.
  template <class T>
  static void Register(T& instance) {
    PerRun<Entry<T>>().instance = &instance;
  }

  /// Has `Resolve<TContract>` make a new `TConcrete` each time, as long as no instance is registered.
  template <class TContract, class TConcrete>
  static void Register() {
    PerRun<Entry<TContract>>().make = []() -> std::shared_ptr<TContract> { return std::make_shared<TConcrete>(); };
  }

  /// Empty for a type that was never registered. The result owns a made object, and only points to a registered one.
  template <class T>
  static std::shared_ptr<T> Resolve() {
    const Entry<T>& entry = PerRun<Entry<T>>();
    if (entry.instance) return std::shared_ptr<T>(std::shared_ptr<void>(), entry.instance);
    return entry.make ? entry.make() : nullptr;
  }

 private:
  template <class T>
  struct Entry {
    T* instance = nullptr;
    std::shared_ptr<T> (*make)() = nullptr;
  };
};

}  // namespace vesk
