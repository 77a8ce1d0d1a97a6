/// Shows one of several groups of nodes. A node may be in more than one.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

struct UIGroup {
  void Describe(Fields& f);
  void SetActive(bool active) const;

  std::vector<Ref<Node>> UIObjects;
};

class UISwitcher : public Component {
 public:
  void Describe(Fields& f) override;

  /// An index outside the groups hides everything.
  void SwitchUI(int index);

 private:
  std::vector<UIGroup> _groups;
};

}  // namespace vesk
