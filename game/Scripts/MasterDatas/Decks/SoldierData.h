/// A soldier kind. Its numbers belong to a deck's pack; its look and motion are shared between decks.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

class Soldier;

/// Melee, ranged and heavy: one for each spawn button.
inline constexpr int kSoldierKinds = 3;

/// What a kind is like whatever its strength. Distances are world units, and times seconds.
struct SoldierLook {
  float MoveSpeed = 0;
  /// From the start of a swing to its hit.
  float MotionTime = 0;
  float CoolTime = 0;
  float AttackRange = 0;
  std::string Name;
  vesk::Template<Soldier> Template;
  Sprite Icon;
};

class BaseSoldierInfo : public Asset, public SoldierLook {
 public:
  void Describe(Fields& f) override;

  TextKey NameKey;
};

/// A table holds only the numbers; `SoldierPackInfo::Dress` adds the look.
struct SoldierData : SoldierLook {
  void Describe(Fields& f);
  SoldierData Clone() const { return *this; }

  int ID = 0;
  /// Energy.
  int Cost = 0;
  double KillCash = 0;
  double AttackDamage = 0;
  double HP = 0;
  float CriticalRate = 0;
};

/// A soldier without a critical rate. No table holds it.
struct SoldierInfo : SoldierLook {
  SoldierInfo Clone() const { return *this; }

  int ID = 0;
  int Cost = 0;
  double KillCash = 0;
  double HP = 0;
  double AttackDamage = 0;
};

class SoldierPackInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  /// Fresh copies of the soldiers, each with the look and the plain name of the entry at its position.
  std::vector<SoldierData> Dress(const std::vector<Ref<BaseSoldierInfo>>& looks) const;

  std::vector<SoldierData> Soldiers;
  /// The energy that a battle starts with.
  int DefaultChargeEnergy = 0;
};

}  // namespace vesk
