/// Listens to one channel while it is enabled, and passes each value on to its handlers.
#pragma once

#include "engine/assets/Call.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/Events/GameEventBase.h"

namespace vesk {

template <class TParameter, class TGameEvent, class TResponse = Signal<TParameter>>
class GameEventListenerBase : public Component, public IEventListener<TParameter> {
 public:
  void Describe(Fields& f) override {
    f("Event", Event);
    f.Optional("Response", _wiredResponse);
    f("order", _order);
  }

  int Order() const override { return _order; }

  void OnEventRaised(TParameter value) override {
    if (_wiredResponse) _wiredResponse(ArgumentOf(value));
    Response.Raise(value);
  }

  template <class Owner, class Handler>
  HandlerId AddResponse(Owner* owner, Handler handler) {
    return Response.Add(owner, std::move(handler));
  }

  template <class Method>
  void RemoveResponse(const Object* owner, Method method) {
    Response.Remove(owner, method);
  }

  Ref<TGameEvent> Event;
  TResponse Response;

 private:
  static constexpr int kDefaultOrder = 99999;

  /// Operations take a text, so only numbers and texts reach them.
  static std::string ArgumentOf(const TParameter& value) {
    if constexpr (std::is_convertible_v<TParameter, FormatArg>) {
      return ToText(value);
    } else {
      return {};
    }
  }

  void Enabled() override { Event->RegisterListener(*this); }
  void Disabled() override { Event->UnregisterListener(*this); }

  /// The operations that the scene wires. They run first.
  Call _wiredResponse;
  int _order = kDefaultOrder;
};

}  // namespace vesk
