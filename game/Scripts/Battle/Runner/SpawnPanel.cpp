/*
 * Matches spawn buttons to soldiers by index, so that one kind number serves the button, the cost
 * and the tutorial hand. SetUP binds them for a battle, Refresh shows what is open and affordable,
 * and TryPay checks both again before it spends.
 */
#include "game/Scripts/Battle/Runner/SpawnPanel.h"

#include <algorithm>

#include "framework/CloudSave/CloudData.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Battle/Stage/SpawnBtn.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/Models/Progress/TutorialBattleFlag.h"

namespace vesk {
void SpawnPanel::SetUP(const std::vector<Ref<SpawnBtn>>& buttons, EnergyCharger& energy, std::vector<SoldierData> kinds,
                       const PlayerDeckData* playerDeckParams, const std::function<void(int)>& onClick) {
  _buttons = buttons;
  _energy = energy;
  _kinds = std::move(kinds);
  _playerDeckParams = playerDeckParams;
  _tutorialHand.fill(true);
  for (int kind = 0; kind < KindCount(); ++kind) {
    ShowButton(kind);
    // The button gets its own copy of the function and the kind, so neither has to outlive this
    // call.
    ButtonOf(kind).SetUP(Kind(kind).Cost, Kind(kind).Icon, [onClick, kind] { onClick(kind); });
  }
}

// The shorter list decides, so a surplus button or soldier is left alone.
int SpawnPanel::KindCount() const { return static_cast<int>(std::min(_buttons.size(), _kinds.size())); }

void SpawnPanel::Refresh() {
  for (int kind = 0; kind < KindCount(); ++kind) {
    ShowButton(kind);
    ButtonOf(kind).SetBtnActive(IsUnlocked(kind) && IsAffordable(kind));
  }
  PointAtButtons();
}

// With a deck record and locks enabled, a locked kind stays in view under its lock; otherwise it
// is hidden.
void SpawnPanel::ShowButton(int kind) const {
  const bool showsLocks = _playerDeckParams && GameConstant::Get().EnableLockSpawnBtn;
  const bool isUnlocked = IsUnlocked(kind);
  ButtonOf(kind).SetLock(showsLocks && !isUnlocked);
  ButtonOf(kind).GetNode().SetActive(showsLocks || isUnlocked);
}

void SpawnPanel::PointAtButtons() {
  if (!_playerDeckParams || !_tutorial) return;
  if (_tutorial->IsTutorialBattle()) {
    for (int kind = 0; kind < KindCount(); ++kind) {
      if (_tutorialHand[kind] && IsUnlocked(kind) && IsAffordable(kind)) ButtonOf(kind).SetActiveCursor(true);
    }
  } else if (!_tutorial->IsTutorialEnded() && IsAffordable(0)) {
    // Set and saved as the hand goes up, so that later refreshes do not point at the first button
    // again.
    _tutorial->SetIsTutorialEnded(true);
    CloudData::Instance().SavePrefs(TutorialBattleFlag::IS_TUTORIAL_ENDED, 1);
    ButtonOf(0).SetActiveCursor(true);
  }
}

bool SpawnPanel::TryPay(int kind) {
  // A button learns that it is unusable only at the next refresh, and a second tap may come before that.
  if (!IsUnlocked(kind) || !IsAffordable(kind)) return false;
  _energy->Remove(Kind(kind).Cost);

  _tutorialHand[kind] = false;
  ButtonOf(kind).SetActiveCursor(false);
  // The price is gone for the others too: with 10 energy and costs of 6 and 5, buying the first
  // leaves 4, and the hand on the second goes out without waiting for a refresh.
  for (int other = 0; other < KindCount(); ++other) {
    if (_tutorialHand[other] && ButtonOf(other).IsActiveCursor()) ButtonOf(other).SetActiveCursor(IsAffordable(other));
  }
  return true;
}

void SpawnPanel::HideCursors() const {
  for (int kind = 0; kind < KindCount(); ++kind) ButtonOf(kind).SetActiveCursor(false);
}

bool SpawnPanel::IsUnlocked(int kind) const {
  if (!_playerDeckParams) return true;
  return _playerDeckParams->IsSoldierUnlocked(kind) ||
         (GameConstant::Get().TutorialUnlockedSoldiers && _tutorial && _tutorial->IsTutorialBattle());
}

bool SpawnPanel::IsAffordable(int kind) const { return _energy->Count() >= Kind(kind).Cost; }

}  // namespace vesk
