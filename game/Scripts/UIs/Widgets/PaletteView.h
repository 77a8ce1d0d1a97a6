/// A view that is only another colouring: when it is shown, it puts all the sprites under its target in its palette.
/// One puppet or castle so serves both sides.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class PaletteView : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override { Repaint(*_target); }

  void Repaint(const Node& node) const;

  Ref<Node> _target;
  /// Empty for the sprites' own colours.
  std::string _palette;
};

}  // namespace vesk
