/// The dot on the footer's card tab: there are gems or potions for a draw, or something new behind one of the card
/// screen's sub-tabs. A tap on the tab puts it away until a balance changes again.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

class TabCell;

class CardTabBadgePresenter : public Component {
 public:
  void Describe(Fields& f) override;

  bool hasBadge() const { return cardBadge || potionBadge || runePotionBadge || heroBadge || equipmentBadge; }
  void ChangeBatch(bool show);
  static bool IsHeroUnlocked();

  bool cardBadge = false;
  bool potionBadge = false;
  bool runePotionBadge = false;
  bool heroBadge = false;
  bool equipmentBadge = false;

 private:
  void Started() override;
  void OnWalletValueChanged(CurrencyKindDouble kind, double before, double after);
  void OnHeroValueChanged();
  void OnEquipmentValueChanged();
  void OnTimelineChanged();
  void OnClick();

  Ref<Node> _badge;
  Ref<TabCell> _tabCell;
  bool _isListening = false;
};

}  // namespace vesk
