/// The battle scene's registry: its places, buttons and effects, and the lists of all that is fighting.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "framework/Architecture/SingletonBehaviour.h"
#include "game/Scripts/Battle/IUpdate.h"

namespace vesk {

class Button;
class Castle;
class EnergyCharger;
class Label;
class Soldier;
class SpawnBtn;

using SoldierList = std::vector<Ref<Soldier>>;

class StageReferrence : public SingletonBehaviour<StageReferrence> {
 public:
  void Describe(Fields& f) override;

  /// Puts a copy of `what` on the field, where it stays until it goes by itself or the battle is cleared.
  template <class Root>
  Root& Place(const Template<Root>& what, Vec2 worldPosition) const {
    return what.Instantiate(SoldierParent.Get(), worldPosition);
  }

  void HideEnergyClaim() const;

  /// Jolts the background and the castles up and down for a moment.
  void Shake();

  // The field
  Ref<Node> SpawnerL;
  Ref<Node> SpawnerR;
  Ref<Node> BGRect;
  Ref<Node> CastleLRect;
  Ref<Node> CastleRRect;
  Ref<Node> DropAreaTop;
  Ref<Node> DropAreaBottom;
  /// The parent of every unit, bullet and hit effect.
  Ref<Node> SoldierParent;
  Template<> TopColliderTemplate;
  Template<> BottomColliderTemplate;
  Template<> DeadEffect;
  Template<> DeadParticle;
  Template<> ReviveCastleEffect;

  // The controls
  Ref<Button> BattleBtn;
  Ref<Button> PrevBattleBtn;
  Ref<Button> NextBattleBtn;
  Ref<Button> RetireBtn;
  /// By soldier kind.
  std::vector<Ref<SpawnBtn>> SpawnBtns;
  Ref<vesk::EnergyCharger> EnergyCharger;
  /// The energy ad button and the speed-up, which the battle screen shows; the ad button gives the charger its claim.
  Ref<Node> EnergyClaimAdBtn;
  Ref<Label> EnergyClaimCountText;
  Ref<Node> SpeedUpViewPresenter;
  Ref<Node> BonusProductEffect;
  Ref<Label> BonusProductCountText;
  Ref<Node> BonusCashBadge;
  Ref<Label> BonusCashCountText;
  Ref<Node> TutorialUpgradeTabCursor;
  Ref<Node> TutorialUpgradeBtnCursor;
  Ref<Node> TutorialEvolutionTabCursor;

  // The current battle. Whoever walks a list finds in it some that have been killed since the runner last did.
  Ref<Node> BG;
  Ref<Castle> CastleL;
  Ref<Castle> CastleR;
  SoldierList PlayerList;
  SoldierList EnemyList;
  std::vector<UpdateRef> Updates;

 private:
  void DescribeField(Fields& f);
  void DescribeControls(Fields& f);

  Routine Quake();
  void Lift(float height) const;
};

}  // namespace vesk
