/// Opens the gift of the first ticket at the end of the battle with which tickets open.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

struct GameEvent;

class CheckAdSkipTicket : public Component {
 private:
  void Enabled() override;
  void Disabled() override;

  void OnEvent(const GameEvent& gameEvent);
};

}  // namespace vesk
