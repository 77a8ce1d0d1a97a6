/// Lets the events of an animation on its node play sounds: `<event at="0.4" call="PlaySE(unlock)"/>`.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vesk {

class AnimatorSE : public Component {
 public:
  void Describe(Fields& f) override;

  void PlaySE(std::string_view seName);
  void PlayBGM(std::string_view seName);
  void StopBGM();
};

}  // namespace vesk
