/// A multicast callback. Handlers run in the order added, from a snapshot, and die with their owner.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace vesk {

/// Names one added handler, for removing a lambda.
enum class HandlerId : long long { None = 0 };

/// The handlers of all signals whose owners still live. Leak checks compare it between two moments.
int LiveHandlerCount();

/// The part of a signal that does not depend on its arguments.
class SignalBase {
 public:
  /// The bytes of a pointer to a member function; all zero for a lambda.
  using MethodKey = std::array<char, 2 * sizeof(void*)>;

  struct Handler {
    Handler(const Object* owner, MethodKey method);
    virtual ~Handler();
    bool IsAlive() const { return !owner || lifeline.IsAlive(); }

    const Object* owner;
    Lifeline lifeline;
    MethodKey method;
    HandlerId id;
  };

  /// Handlers belong to the place, not to the value: a copy starts with none, and assigning keeps the target's own.
  /// A record that holds signals can so be overwritten without losing its listeners.
  SignalBase() = default;
  SignalBase(const SignalBase&) {}
  SignalBase& operator=(const SignalBase&) { return *this; }
  ~SignalBase();

  void Remove(HandlerId id);
  void RemoveAll(const Object* owner);
  void Clear();
  bool HasHandlers() const;

 protected:
  using Handlers = std::vector<std::shared_ptr<Handler>>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(Method));
    return key;
  }

  HandlerId Append(std::unique_ptr<Handler> handler);
  void RemoveLatest(const Object* owner, MethodKey method);

  std::shared_ptr<Handlers> _handlers;

 private:
  Handlers& Editable();
};

template <class... Args>
class Signal : public SignalBase {
 public:
  /// `handler` is a method of `owner`, or any callable. It takes the signal's arguments, or none.
  template <class Owner, class Function>
  HandlerId Add(Owner* owner, Function handler) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return Bind(owner, KeyOf(handler), [owner, handler](Args... args) {
        if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
          (owner->*handler)(args...);
        } else {
          ((void)args, ...);
          (owner->*handler)();
        }
      });
    } else {
      return Bind(owner, {}, std::move(handler));
    }
  }

  /// A handler with no owner lives as long as the signal, so it must capture nothing that dies sooner.
  template <class Function>
  HandlerId Add(Function handler) {
    return Bind(nullptr, {}, std::move(handler));
  }

  /// Removes the latest handler that is this method of this object.
  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(const Object* owner, Method method) { RemoveLatest(owner, KeyOf(method)); }
  using SignalBase::Remove;

  /// An error in a handler ends the raise and reaches the caller.
  void Raise(Args... args) const {
    const std::shared_ptr<const Handlers> snapshot = _handlers;
    if (!snapshot) return;
    for (const auto& handler : *snapshot) {
      if (handler->IsAlive()) static_cast<TypedHandler&>(*handler).Call(args...);
    }
  }

 private:
  struct TypedHandler : Handler {
    using Handler::Handler;
    virtual void Call(Args... args) = 0;
  };

  template <class Function>
  struct BoundHandler final : TypedHandler {
    BoundHandler(const Object* owner, MethodKey method, Function bound)
        : TypedHandler(owner, method), function(std::move(bound)) {}

    void Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<Function&, Args...>) {
        function(args...);
      } else {
        function();
      }
    }

    Function function;
  };

  template <class Function>
  HandlerId Bind(const Object* owner, MethodKey method, Function function) {
    return Append(std::make_unique<BoundHandler<Function>>(owner, method, std::move(function)));
  }
};

}  // namespace vesk
