/// An asset that handles the bus events whose names it lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/EventSystem/IEvent.h"

namespace vesk::Ev {

class EventHandlerBase : public Asset {
 public:
  using Callback = std::function<void(const IEvent&)>;

  void Describe(Fields& f) override;

  /// `onEnd` is called after each event has been handled.
  void StartListening(Callback onEnd = {});
  void StopListening();

  std::vector<std::string> HandleEventNames;

 private:
  virtual void Handle(const IEvent& e) = 0;

  void _Handle(const IEvent& e);

  Callback _onEnd;
};

}  // namespace vesk::Ev
