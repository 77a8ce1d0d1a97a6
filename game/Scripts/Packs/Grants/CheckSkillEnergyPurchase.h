/// Hears every delivered pack while enabled: any of them ends the story-up offer, and a skill-energy pack pays its
/// potions and flies them.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class IconEffect;
class PackDefinition;

class CheckSkillEnergyPurchase : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Disabled() override;
  void OnPackDelivered(const PackDefinition& pack);

  Ref<IconEffect> _skillIconEffect;
};

}  // namespace vesk
