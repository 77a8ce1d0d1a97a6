/// Runs the login bonus's check when the game scene starts, and again after the battle that makes it due.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class TimeLimitChecker;
struct GameEvent;

class CheckLoginBonus : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;
  void Enabled() override;
  void Disabled() override;
  void OnEvent(const GameEvent& gameEvent);

  Ref<TimeLimitChecker> _timeLimitChecker;
};

}  // namespace vesk
