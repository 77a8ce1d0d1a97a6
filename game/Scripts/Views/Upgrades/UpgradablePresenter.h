/// Shows badges while the player can afford any upgrade of the current rank.
#pragma once

#include <vector>

#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "game/Scripts/Battle/UpgradeBadge.h"

namespace vesk {

struct PlayerDeckData;

class UpgradablePresenter : public UpgradeBadge {
 public:
  void Describe(Fields& f) override;

  /// With the balance of the current mode's currency.
  bool IsUpgradable() const override;
  bool IsUpgradable(double cash) const;

 private:
  void Enabled() override;
  void Disabled() override;

  void OnValueChanged(CurrencyKindDouble kind, double previous, double current);
  void OnModeChanged();
  void FollowDeck();
  void LeaveDeck();
  void UpdateBadges();

  std::vector<Ref<Node>> _upgraableBadge;
  PlayerDeckData* _playerDeck = nullptr;
};

}  // namespace vesk
