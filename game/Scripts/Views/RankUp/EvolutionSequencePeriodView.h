/// One rank on the ladder, with the bar that leads to the next.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class Animator;
class Image;
class Label;
class RankShowcase;
class Sprite;

class EvolutionSequencePeriodView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUp(const Sprite& icon, std::string name, std::string description, bool hasBar);
  void SetCircleFillAmount(float amount);
  void SetBarFillAmount(float amount);

  /// Reveals the rank.
  void PlayAnim();
  /// Shows it as revealed long ago.
  void PlayedAnim();

  Ref<Image> PeriodCircle;
  Ref<Image> PeriodBarParent;
  Ref<Image> PeriodBar;
  Ref<Image> PeriodIcon;
  Ref<Image> PeriodIconGray;
  Ref<Label> PeriodName;
  Ref<Label> PeriodDescription;
  Ref<vesk::Animator> Animator;
  Ref<RankShowcase> Showcase;
};

}  // namespace vesk
