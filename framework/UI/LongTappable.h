/// Tells when a press on its node has lasted long enough to be a hold, and when that hold ends.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vesk {

class LongTappable : public Component, public PointerHandler {
 public:
  void Describe(Fields& f) override;

  bool IsLongTap() const { return _isLongTap; }

  bool CanTap() const { return _canTap; }
  /// Turning it off ends a hold.
  void SetCanTap(bool canTap);

  Signal<> OnLongTapStart;
  Signal<> OnLongTapEnd;

 private:
  void Woke() override { EnsureTapArea(GetNode()); }
  void Step() override;

  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override { Release(); }
  bool Interactable() const override { return _canTap; }

  void Release();
  void EndLongTap();

  /// Both count frames, not seconds.
  float _longTapTime = 0.8F;
  float _currentTapTime = 0;
  bool _isButtonDown = false;
  bool _isLongTap = false;
  bool _canTap = true;
};

}  // namespace vesk
