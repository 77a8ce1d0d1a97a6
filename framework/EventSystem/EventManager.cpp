/*
 * Routes each event by name to a signal in the dictionary of one manager, which is cached for the
 * run. Triggering and starting to listen go through Instance, which may search the scene, while
 * removal only reads the cache. A record's own TriggerEvent and the overload that takes just a
 * name both end in the overload that takes a name and a record.
 */
#include "framework/EventSystem/EventManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/EventSystem/Events.h"

namespace vesk::Ev {
namespace {

struct ManagerInUse {
  Ref<EventManager> eventManager;
};

}  // namespace

Ref<EventManager> EventManager::Instance() {
  Ref<EventManager>& manager = PerRun<ManagerInUse>().eventManager;
  if (manager) return manager;
  manager = World::Get().FindFirst<EventManager>();
  // A failed search leaves the cache empty, so the next call searches and logs again.
  if (manager) {
    manager->GetNode().KeepAcrossScenes();
  } else {
    LogError("The scene needs one active EventManager");
  }
  return manager;
}

EventManager::Listeners* EventManager::FindListeners(std::string_view name) {
  const Ref<EventManager>& manager = PerRun<ManagerInUse>().eventManager;
  if (!manager) return nullptr;
  // Unlike operator[], find adds no empty entry for an unknown name, and the map's transparent
  // std::less<> lets it compare a string_view without building a string.
  const auto found = manager->_eventDictionary.find(name);
  return found == manager->_eventDictionary.end() ? nullptr : &found->second;
}

void EventManager::StopListening(std::string_view name, HandlerId id) {
  if (Listeners* listeners = FindListeners(name)) listeners->Remove(id);
}

void EventManager::TriggerEvent(std::string_view name, const IEvent& e) {
  // This call also fills the cache that FindListeners reads.
  if (!Instance()) return;
  if (const Listeners* listeners = FindListeners(name)) listeners->Raise(e);
}

// The record is a temporary that dies when this statement ends, so a listener must not keep a
// reference to it.
void EventManager::TriggerEvent(std::string_view name) { Events::DefaultEvent(name).TriggerEvent(); }

void IEvent::TriggerEvent() const { EventManager::TriggerEvent(EventName(), *this); }

void Utils::MoveScreen(std::string_view screenName) {
  Events::MoveScreen move;
  move.ScreenName = screenName;
  move.TriggerEvent();
}

}  // namespace vesk::Ev
