/// Dresses the story-clear animation in the land that the player has just won.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Label;
class RankShowcase;

class StoryClearView : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  /// It is shown after the move, so the story that was cleared is the one before the current.
  void Enabled() override;

  Ref<Label> _storyText;
  Ref<RankShowcase> _showcase;
};

}  // namespace vesk
