/// Shows the energy that a unit gives back when it is called home.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"

namespace vesk {

class HighreturnEffect : public Component {
 public:
  void Describe(Fields& f) override { f("Text", Text); }

  Ref<Label> Text;
};

}  // namespace vesk
