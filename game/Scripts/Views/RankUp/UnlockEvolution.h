/// Sits on the rank-up tab's button: locks it for the first few battles, points a new player to it once, and shows a
/// badge while a rank-up is affordable.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

class TabCell;
struct PlayerDeckData;

class UnlockEvolution : public Component {
 public:
  /// A preference of which only the presence counts.
  static constexpr char IS_TUTORIAL_EVOLUTION_UNLOCK_ENDED[] = "IS_TUTORIAL_EVOLUTION_UNLOCK_ENDED";

  void Describe(Fields& f) override;

  static bool IsUnlocked();
  static bool IsTutorialActive();
  /// Takes the pointer away for good.
  static void EndTutorial();
  /// Whether the player is at the very first rank of the classic mode, and can pay for the second.
  static bool CanFirstEvolution();

  /// Goes by the story's listed price, not by an override's.
  static bool IsUpgradable(double cash);
  static bool IsUpgradable();

  /// Refreshes the badges.
  void Check();

 private:
  void Woke() override;
  void Enabled() override;
  void Disabled() override { LeaveDeck(); }

  void OnModeChanged();
  void OnValueChanged(CurrencyKindDouble kind, double previous, double current);
  void OnClick();

  void FollowDeck();
  void LeaveDeck();
  void UpdateLock();
  void StartTutorial();

  std::vector<Ref<Node>> _upgraableBadge;
  Ref<TabCell> _evolutionTabBtn;
  PlayerDeckData* _playerDeck = nullptr;
};

}  // namespace vesk
