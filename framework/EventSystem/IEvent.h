/// A record that travels on the named event bus, and the plain one that carries nothing but its name.
#pragma once

#include <string>
#include <string_view>

#include "framework/Events/EventParams.h"

namespace vesk::Ev::Events {

class IEvent {
 public:
  virtual ~IEvent() = default;

  virtual std::string_view EventName() const = 0;
  /// The record's fields by name.
  virtual EventParams ToDic() const { return {}; }

  /// Triggers this record under its own name.
  void TriggerEvent() const;
};

class DefaultEvent final : public IEvent {
 public:
  explicit DefaultEvent(std::string_view eventName) : _eventName(eventName) {}

  std::string_view EventName() const override { return _eventName; }

 private:
  std::string _eventName;
};

}  // namespace vesk::Ev::Events

namespace vesk::Ev {

using Events::IEvent;

}  // namespace vesk::Ev
