/// Calls the player to the shop while today's free gems are still to be had. The tab's badge goes once the tab is
/// tapped; the one on the free gems stays until they are taken.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class TabCell;

class ShopBadgePresenter : public Component {
 public:
  void Describe(Fields& f) override;

  void ViewUpdate();

 private:
  void Started() override;
  void OnClick();

  Ref<Node> _badge;
  Ref<Node> _gembadge;
  Ref<TabCell> _tabCell;
};

}  // namespace vesk
