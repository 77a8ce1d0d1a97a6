/*
 * Keeps a signal's handlers in a shared list, which is copied before a change if a raise still
 * holds it. Adding and removing go through `Editable`, which also drops the handlers of dead
 * owners, while `Clear` just lets go of the list. Each handler enters itself in a process-wide
 * set, from which the live ones are counted.
 */
#include "engine/core/Signal.h"

#include <algorithm>
#include <unordered_set>

namespace vesk {
namespace {

// Raised before use, so the first id is 1 and `HandlerId::None` is not given out.
long long lastHandlerId = 0;

/// Never destroyed, since a signal with static storage may outlive it.
std::unordered_set<const SignalBase::Handler*>& AllHandlers() {
  static auto* handlers = new std::unordered_set<const SignalBase::Handler*>;
  return *handlers;
}

}  // namespace

int LiveHandlerCount() { return static_cast<int>(std::ranges::count_if(AllHandlers(), &SignalBase::Handler::IsAlive)); }

SignalBase::Handler::Handler(const Object* owner, MethodKey method)
    : owner(owner),
      lifeline(owner ? owner->GetLifeline() : Lifeline()),
      method(method),
      id(HandlerId{++lastHandlerId}) {
  AllHandlers().insert(this);
}

SignalBase::Handler::~Handler() { AllHandlers().erase(this); }

SignalBase::~SignalBase() = default;

void SignalBase::Remove(HandlerId id) {
  std::erase_if(Editable(), [id](const auto& handler) { return handler->id == id; });
}

void SignalBase::RemoveAll(const Object* owner) {
  std::erase_if(Editable(), [owner](const auto& handler) { return handler->owner == owner; });
}

void SignalBase::Clear() { _handlers.reset(); }

bool SignalBase::HasHandlers() const { return _handlers && std::ranges::any_of(*_handlers, &Handler::IsAlive); }

HandlerId SignalBase::Append(std::unique_ptr<Handler> handler) {
  return Editable().emplace_back(std::move(handler))->id;
}

void SignalBase::RemoveLatest(const Object* owner, MethodKey method) {
  Handlers& handlers = Editable();
  const auto latest = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
    return handler->owner == owner && handler->method == method;
  });
  // A reverse iterator's base lies one place after its element, hence the step first.
  if (latest != handlers.rend()) handlers.erase(std::next(latest).base());
}

// The copy shares the handlers themselves: one removed in mid-raise still runs in that raise if
// its owner lives.
SignalBase::Handlers& SignalBase::Editable() {
  if (!_handlers) {
    _handlers = std::make_shared<Handlers>();
  } else if (_handlers.use_count() > 1) {
    // A raise is under way and keeps the list that it began with.
    _handlers = std::make_shared<Handlers>(*_handlers);
  }
  std::erase_if(*_handlers, [](const auto& handler) { return !handler->IsAlive(); });
  return *_handlers;
}

}  // namespace vesk
