/// The dot on the card screen's skill sub-tab: there are potions for more than one skill draw.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class TabCell;

class CardSkillTabBadgePresenter : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;
  void Refresh();
  void Show(bool show);
  void OnClick() { Show(false); }

  Ref<Node> _badge;
  Ref<TabCell> _tabCell;
  bool _isListening = false;
};

}  // namespace vesk
