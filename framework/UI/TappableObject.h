/// Makes its node an area to tap, with none of a button's looks.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vesk {

class TappableObject : public Component, public PointerHandler {
 public:
  void Describe(Fields& f) override { f("isPreventForBack", _isPreventForBack); }

  /// A tap made by code.
  void Tap() { OnTapped.Raise(nullptr); }

  /// The event is null for a tap made by code.
  Signal<const PointerEvent*> OnTapped;

 private:
  void Woke() override { EnsureTapArea(GetNode()); }

  void OnPointerClick(PointerEvent& event) override {
    OnTapped.Raise(&event);
    if (_isPreventForBack) event.Use();
  }

  bool _isPreventForBack = true;
};

}  // namespace vesk
