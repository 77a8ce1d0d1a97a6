/// Keeps a row of spawn buttons in step with the soldiers and the energy, and points a new player at them.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Scripts/MasterDatas/Decks/SoldierData.h"

namespace vesk {

class EnergyCharger;
class SpawnBtn;
class TutorialBattleFlag;
struct PlayerDeckData;

class SpawnPanel {
 public:
  /// A battle without a tutorial, such as a dungeon's, has no flag and no deck record.
  explicit SpawnPanel(TutorialBattleFlag* tutorial = nullptr) : _tutorial(tutorial) {}

  /// `onClick` is given the kind of the button. The deck's record must outlast the battle; without one, as in a
  /// dungeon, every kind is open, a button is lit by its cost alone and nothing points at it.
  void SetUP(const std::vector<Ref<SpawnBtn>>& buttons, EnergyCharger& energy, std::vector<SoldierData> kinds,
             const PlayerDeckData* playerDeckParams, const std::function<void(int)>& onClick);
  void Refresh();

  /// Takes the cost of a kind from the energy. False, with nothing taken, if it is locked or there is too little.
  bool TryPay(int kind);
  void HideCursors() const;

  const SoldierData& Kind(int kind) const { return _kinds.at(kind); }

 private:
  int KindCount() const;
  SpawnBtn& ButtonOf(int kind) const { return *_buttons.at(kind); }
  bool IsUnlocked(int kind) const;
  bool IsAffordable(int kind) const;
  void ShowButton(int kind) const;
  void PointAtButtons();

  TutorialBattleFlag* _tutorial;
  std::vector<Ref<SpawnBtn>> _buttons;
  Ref<EnergyCharger> _energy;
  std::vector<SoldierData> _kinds;
  const PlayerDeckData* _playerDeckParams = nullptr;
  /// By kind: the tutorial battle still points at its button, which has not been tapped yet.
  std::array<bool, kSoldierKinds> _tutorialHand{};
};

}  // namespace vesk
