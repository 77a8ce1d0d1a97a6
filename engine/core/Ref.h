/// A handle to an object that somebody else owns. It reads as empty once the object is destroyed.
#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"

namespace vesk {
namespace detail {

[[noreturn]] void ThrowEmptyRef();

}  // namespace detail

/// `T` may be declared only, wherever the handle is not made from a pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _lifeline(object ? object->GetLifeline() : Lifeline()) {}
  Ref(T& object) : Ref(&object) {}

  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  /// Null when empty.
  T* Get() const { return _lifeline.IsAlive() ? _object : nullptr; }
  /// Asks for the first `bytes` of the object and for what tells whether it lives, reading neither: a pass over a crowd
  /// calls it for the objects a few places ahead. The object may be gone already, and a hint costs nothing then.
  void Prefetch(std::ptrdiff_t bytes = 2 * kCacheLine) const {
    _lifeline.Prefetch();
    vesk::Prefetch(_object, bytes);
  }
  explicit operator bool() const { return _lifeline.IsAlive(); }

  /// These throw `std::logic_error` when empty.
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_lifeline.IsAlive()) [[unlikely]] {
      detail::ThrowEmptyRef();
    }
    return _object;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  T* _object = nullptr;
  Lifeline _lifeline;
};

}  // namespace vesk
