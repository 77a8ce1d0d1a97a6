/// An event channel: an asset that carries one value from raisers to listeners that do not know each other.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/Asset.h"

namespace vesk {

template <class T>
class IEventListener {
 public:
  virtual ~IEventListener() = default;

  virtual int Order() const = 0;
  virtual void OnEventRaised(T value) = 0;
};

template <class T>
class GameEventBase : public Asset {
 public:
  /// A listener unregisters before it dies.
  void RegisterListener(IEventListener<T>& listener) {
    const auto isLater = [&](const IEventListener<T>* other) { return other->Order() > listener.Order(); };
    _listeners.insert(std::ranges::find_if(_listeners, isLater), &listener);
  }

  void UnregisterListener(IEventListener<T>& listener) {
    const auto found = std::ranges::find(_listeners, &listener);
    if (found != _listeners.end()) _listeners.erase(found);
  }

  /// Calls the highest order first, and among equals the one registered last. The list and the value are read afresh
  /// at each step, so after a nested raise the remaining listeners get the newer value.
  void Raise(T value) {
    _value = std::move(value);
    for (std::size_t i = _listeners.size(); i-- > 0;) {
      if (i < _listeners.size()) _listeners[i]->OnEventRaised(_value);
    }
  }

 private:
  std::vector<IEventListener<T>*> _listeners;
  T _value{};
};

}  // namespace vesk
