/// The line over the battle button that tells the player what to aim for next.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

class Label;
struct GameEvent;

class BattleGoalView : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Disabled() override;

  void OnGameEvent(const GameEvent& event);
  void Refresh();
  const TextKey& Goal() const;

  Ref<Label> _text;
  TextKey _fight;
  /// While the enemy's soldiers are of a higher rank, which the player can hardly beat.
  TextKey _rankUp;
  TextKey _nextStory;
};

}  // namespace vesk
