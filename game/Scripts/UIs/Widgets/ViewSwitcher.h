/// Shows one node of a list.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class ViewSwitcher : public Component {
 public:
  void Describe(Fields& f) override;

  /// An index outside the list hides them all.
  void SwitchView(int index);

 private:
  std::vector<Ref<Node>> _views;
};

}  // namespace vesk
