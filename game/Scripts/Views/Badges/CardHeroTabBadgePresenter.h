/// The dot on the card screen's hero sub-tab: a hero or a piece of equipment not looked at yet, or a hero mission that
/// waits.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class CardHeroTabBadgePresenter : public Component {
 public:
  void Describe(Fields& f) override;

  bool hasBadge() const { return heroBadge || equipmentBadge || missionEndBadge; }

  bool heroBadge = false;
  bool equipmentBadge = false;
  bool missionEndBadge = false;

 private:
  void Started() override;
  void Enabled() override;
  void OnHeroValueChanged();
  void OnEquipmentValueChanged();
  void OnMissionChange();
  /// Compares the story index itself with the need, unlike the sub-tab's own story-and-rank rule.
  static bool IsBelowStoryGate();

  Ref<Node> _badge;
};

}  // namespace vesk
