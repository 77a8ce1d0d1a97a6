/// The small views of the hero missions: what a mission pays, and the way to the missions on the hero tab.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Image;
class Label;
struct HeroMissionDifficultyData;

/// What a difficulty pays: a picture and a count for the known rewards, the authored text for any other.
class HeroMissionReward : public Component {
 public:
  void Describe(Fields& f) override;

  void SetData(const HeroMissionDifficultyData& difficultyData);

 private:
  Ref<Node> _rewardTextObj;
  Ref<Label> _rewardText;
  Ref<Node> _rewardImageObj;
  Ref<Image> _rewardImage;
  Ref<Label> _rewardNumText;
};

/// Opens the mission list. Its badge says that a mission is under way or waits for its result to be taken.
class HeroMissionButton : public Component {
 public:
  void Describe(Fields& f) override;

  void UpdateView();

 private:
  void Woke() override;
  void Enabled() override;
  void Disabled() override;

  Ref<Button> _button;
  Ref<Node> _batch;
};

}  // namespace vesk
