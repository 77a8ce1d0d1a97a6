/// Hides, from sight and from taps, whatever of its node's subtree lies outside the node's rectangle.
#pragma once

#include "engine/render/Visual.h"

namespace vesk {

/// A turned node clips to the upright box around it.
class Mask : public Visual {
 private:
  void Amend(DrawState& state) const override;
};

}  // namespace vesk
