/// Shows the game's version and build number.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Label;

class VersionView : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;

  Ref<Label> _text;
};

}  // namespace vesk
