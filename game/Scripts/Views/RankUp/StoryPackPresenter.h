/// Shows the ways to a story's pack for as long as that pack is on offer.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class StoryPackPresenter : public Component {
 public:
  /// Whether the current story's pack is on offer.
  static bool IsActive();

  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Disabled() override;

  void Refresh();

  std::vector<Ref<Node>> _purchaseViews;
};

}  // namespace vesk
