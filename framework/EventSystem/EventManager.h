/// The named event bus: any code triggers a name, and whoever listens to that name is called.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/EventSystem/IEvent.h"

namespace vesk::Ev {

class EventManager : public Component {
 public:
  /// The first active one, which from then on survives scene changes. Logs an error where there is none.
  static Ref<EventManager> Instance();

  /// `listener` is a method of `owner` or any callable, and takes the `const IEvent&` or nothing.
  template <class Owner, class Listener>
  static HandlerId StartListening(std::string_view name, Owner* owner, Listener listener) {
    const Ref<EventManager> manager = Instance();
    return manager ? manager->_eventDictionary[std::string(name)].Add(owner, std::move(listener)) : HandlerId::None;
  }

  /// Removes the latest listener that is this method of this object.
  template <class Method>
  static void StopListening(std::string_view name, const Object* owner, Method method) {
    if (Listeners* listeners = FindListeners(name)) listeners->Remove(owner, method);
  }
  static void StopListening(std::string_view name, HandlerId id);

  static void TriggerEvent(std::string_view name, const IEvent& e);
  static void TriggerEvent(std::string_view name);

 private:
  using Listeners = Signal<const IEvent&>;

  /// A first scene may well end before anybody has used the bus.
  void Started() override { Instance(); }

  /// Does not search the scene for a manager.
  static Listeners* FindListeners(std::string_view name);

  std::map<std::string, Listeners, std::less<>> _eventDictionary;
};

namespace Utils {

/// Announces the footer screen that is now shown.
void MoveScreen(std::string_view screenName);

}  // namespace Utils
}  // namespace vesk::Ev
