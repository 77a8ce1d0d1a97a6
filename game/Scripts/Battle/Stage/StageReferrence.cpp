/*
 * Binds the battle scene's references and gives the field its short shake. `Describe` hands the
 * places and then the controls to `Fields`, but not the background, the castles or the fighters'
 * lists, which belong to the current battle. `Shake` starts `Quake` as a routine, which gives
 * `Lift` a new height frame by frame.
 */
#include "game/Scripts/Battle/Stage/StageReferrence.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Util/RoutineRunner.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Battle/Stage/SpawnBtn.h"
#include "game/Scripts/MasterDatas/Decks/SoldierData.h"

namespace vesk {
namespace {

/// In design units.
constexpr float kShakePower = 5;
constexpr float kShakeTime = 0.1F;

}  // namespace

void StageReferrence::Describe(Fields& f) {
  DescribeField(f);
  DescribeControls(f);
}

void StageReferrence::DescribeField(Fields& f) {
  f("SpawnerL", SpawnerL);
  f("SpawnerR", SpawnerR);
  f("BGRect", BGRect);
  f("CastleLRect", CastleLRect);
  f("CastleRRect", CastleRRect);
  f("DropAreaTop", DropAreaTop);
  f("DropAreaBottom", DropAreaBottom);
  f("SoldierParent", SoldierParent);
  f("TopColliderTemplate", TopColliderTemplate);
  f("BottomColliderTemplate", BottomColliderTemplate);
  f("DeadEffect", DeadEffect);
  f("DeadParticle", DeadParticle);
  f("ReviveCastleEffect", ReviveCastleEffect);
}

void StageReferrence::DescribeControls(Fields& f) {
  f("BattleBtn", BattleBtn);
  f("PrevBattleBtn", PrevBattleBtn);
  f("NextBattleBtn", NextBattleBtn);
  f("RetireBtn", RetireBtn);
  f("SpawnBtns", SpawnBtns);
  // The buttons are looked up by soldier kind, so a list of another length would leave a kind
  // without its button or a button without a kind.
  f.Check(std::ssize(SpawnBtns) == kSoldierKinds, "there must be one spawn button for each kind of soldier");
  f("EnergyCharger", EnergyCharger);
  f("EnergyClaimAdBtn", EnergyClaimAdBtn);
  f("EnergyClaimCountText", EnergyClaimCountText);
  f.Optional("SpeedUpViewPresenter", SpeedUpViewPresenter);
  f("BonusProductEffect", BonusProductEffect);
  f("BonusProductCountText", BonusProductCountText);
  f("BonusCashBadge", BonusCashBadge);
  f("BonusCashCountText", BonusCashCountText);
  f.Optional("TutorialUpgradeTabCursor", TutorialUpgradeTabCursor);
  f.Optional("TutorialUpgradeBtnCursor", TutorialUpgradeBtnCursor);
  f.Optional("TutorialEvolutionTabCursor", TutorialEvolutionTabCursor);
}

void StageReferrence::HideEnergyClaim() const { EnergyClaimAdBtn->SetActive(false); }

void StageReferrence::Shake() { RoutineRunner::Instance()->Run(Quake()); }

Routine StageReferrence::Quake() {
  // The time is taken off before the jolt, so even a long frame gives one. With frames of 0.04
  // seconds the timer goes 0.06, 0.02, -0.02: three jolts, then the rest position.
  for (float timer = kShakeTime; timer >= 0;) {
    timer -= Time::Delta();
    Lift(CosmeticRandom().Range(-kShakePower, kShakePower));
    co_await NextFrame{};
  }
  // Without this the field would stay at the last random height.
  Lift(0);
}

void StageReferrence::Lift(float height) const {
  // Replaces the whole local position, x included, so the background and castles must have their
  // resting place at {0, 0} under their parents. Each may be null, and is then passed over.
  const Vec2 position{0, height};
  if (BG) BG->SetLocalPosition(position);
  if (CastleL) CastleL->GetNode().SetLocalPosition(position);
  if (CastleR) CastleR->GetNode().SetLocalPosition(position);
}

}  // namespace vesk
