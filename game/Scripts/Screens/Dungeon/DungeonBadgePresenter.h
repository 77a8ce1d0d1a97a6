/// The dungeon tab's badge, while some dungeon has a run left today, until the tab is opened. And the button that
/// shows the week of the daily dungeon.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Button;
class TabCell;

class DungeonBadgePresenter : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;
  void OnTabClicked();

  Ref<Node> _badge;
  Ref<TabCell> _tabCell;
};

class DungeonDailyScheduleInfo : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;

  Ref<Button> _button;
};

}  // namespace vesk
