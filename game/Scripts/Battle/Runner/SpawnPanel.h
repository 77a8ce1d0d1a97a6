/// Keeps the stage's spawn buttons in step with the deck and the energy, and points a new player at them.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/Scripts/MasterDatas/Decks/SoldierData.h"

namespace vesk {

class DeckInfo;
class TutorialBattleFlag;
struct PlayerDeckData;

class SpawnPanel {
 public:
  explicit SpawnPanel(TutorialBattleFlag& tutorial) : _tutorial(tutorial) {}

  /// `onClick` is given the kind of the button. The record must outlast the battle.
  void SetUP(const DeckInfo& deck, const PlayerDeckData& playerDeckParams, const std::function<void(int)>& onClick);
  void Refresh();

  /// Takes the cost of a kind from the energy. False, with nothing taken, if it is locked or there is too little.
  bool TryPay(int kind);
  void HideCursors() const;

  const SoldierData& Kind(int kind) const { return _kinds.at(kind); }

 private:
  bool IsUnlocked(int kind) const;
  bool IsAffordable(int kind) const;
  void ShowButton(int kind) const;
  void PointAtButtons();

  TutorialBattleFlag& _tutorial;
  std::vector<SoldierData> _kinds;
  const PlayerDeckData* _playerDeckParams = nullptr;
  /// By kind: the tutorial battle still points at its button, which has not been tapped yet.
  std::array<bool, kSoldierKinds> _tutorialHand{};
};

}  // namespace vesk
