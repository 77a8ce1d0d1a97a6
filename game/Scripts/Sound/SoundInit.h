/// Gives the sound and vibration settings their first values. Those that the player has chosen are left alone.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class SoundInit : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;

  bool _bgmActive = true;
  bool _seActive = true;
};

}  // namespace vesk
