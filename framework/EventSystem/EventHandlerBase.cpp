/*
 * Subscribes one private method under each listed name, and on an event runs the subclass's Handle
 * and then the end callback. Starting and stopping walk the same list, so a name removed in
 * between would stay subscribed.
 */
#include "framework/EventSystem/EventHandlerBase.h"

#include "engine/assets/Fields.h"
#include "framework/EventSystem/EventManager.h"

namespace vesk::Ev {

void EventHandlerBase::Describe(Fields& f) { f("HandleEventNames", HandleEventNames); }

void EventHandlerBase::StartListening(Callback onEnd) {
  _onEnd = std::move(onEnd);
  for (const std::string& name : HandleEventNames) EventManager::StartListening(name, this, &EventHandlerBase::_Handle);
}

void EventHandlerBase::StopListening() {
  // If Handle itself stops the listening, _Handle then finds no callback and onEnd is not called
  // for that event.
  _onEnd = nullptr;
  for (const std::string& name : HandleEventNames) EventManager::StopListening(name, this, &EventHandlerBase::_Handle);
}

void EventHandlerBase::_Handle(const IEvent& e) {
  Handle(e);
  // A copy, because the callback may stop the listening.
  if (const Callback onEnd = _onEnd) onEnd(e);
}

}  // namespace vesk::Ev
