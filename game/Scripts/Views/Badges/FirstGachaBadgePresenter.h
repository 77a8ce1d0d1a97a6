/// Invites the first card draw, once: it shows when the player first holds enough gems, and goes for good when the
/// card screen is opened.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

class TabGroup;

class FirstGachaBadgePresenter : public Component {
 public:
  static constexpr char kSaveKey[] = "FirstGachaBadgeAlreadyOpen";

  void Describe(Fields& f) override;

 private:
  void Started() override;
  void OnValueChanged(CurrencyKindDouble kind, double before, double after);
  void OnTabChanged(int index);

  Ref<TabGroup> _tabGroup;
  Ref<Node> _badge;
  bool _isAlreadyOpen = false;
};

}  // namespace vesk
