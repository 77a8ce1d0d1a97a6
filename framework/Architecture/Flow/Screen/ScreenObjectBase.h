/// One of the full-screen views that the footer's tabs choose between.
#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace vesk {

class ScreenObjectBase : public Component {
 public:
  /// As the named event bus announces it.
  virtual std::string_view Name() const = 0;

  void Init() {
    GetNode().SetActive(true);
    _Init();
    OnInited.Raise();
  }

  void Leave() {
    _Leave();
    GetNode().SetActive(false);
  }

  Signal<> OnInited;

 private:
  virtual void _Init() = 0;
  /// Also called on a screen that has never been shown.
  virtual void _Leave() = 0;
};

}  // namespace vesk
