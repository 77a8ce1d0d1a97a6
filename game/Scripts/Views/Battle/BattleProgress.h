/// The bar that shows which battle of the classic story is selected, with a milestone for each.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class Image;
class Label;

class BattleProgress : public Component {
 public:
  void Describe(Fields& f) override;

  /// Grows the bar if the story has moved on since it was last shown.
  void ViewUpdate();
  /// `battle` counts from 0, and may lie between two milestones.
  void Progress(float battle);

  /// Both jump to the selected battle.
  void NextBattle() { JumpToCurrentBattle(); }
  void PrevBattle() { JumpToCurrentBattle(); }

  static int GetCurrentBattle();

 private:
  void Woke() override { _nowBattle = GetCurrentBattle(); }
  void Enabled() override { ViewUpdate(); }

  void JumpToCurrentBattle();
  Routine Grow(float from, float to);

  Ref<Label> _storyText;
  Ref<Image> _barImage;
  Ref<Node> _obj;
  std::vector<Ref<Image>> _circleImages;
  int _nowBattle = 0;
  RoutineHandle _growing;
};

}  // namespace vesk
