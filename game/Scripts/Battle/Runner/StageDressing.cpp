/*
 * Swaps the castles and the background under the stage's anchor nodes and shows the bonuses of a
 * battle. Both ways of dressing clear the anchors first, then instantiate the new scenery and
 * store it in the stage, and last hang the hit areas on the new castles.
 */
#include "game/Scripts/Battle/Runner/StageDressing.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/RoutineRunner.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"

namespace vesk {
namespace {

/// Two hit areas, in world units from a castle's position.
struct HitAreas {
  Vec2 top;
  Vec2 bottom;
};

constexpr HitAreas kLeftKeep{{-0.25F, 0.2F}, {-0.25F, -0.1F}};
constexpr HitAreas kRightKeep{{0.25F, 0.2F}, {0.25F, -0.1F}};
constexpr HitAreas kRightGate{{0, 0.1F}, {0, -0.1F}};

constexpr float kProductBonusShowTime = 2;

// The areas become children of the castle, so they go when it is destroyed. For a castle at (3,
// 1), the right keep's areas are put at (3.25, 1.2) and (3.25, 0.9).
void AddHitAreas(const StageReferrence& stage, const Castle& castle, HitAreas areas) {
  Node& node = castle.GetNode();
  stage.TopColliderTemplate.Instantiate(&node, node.WorldPosition() + areas.top);
  stage.BottomColliderTemplate.Instantiate(&node, node.WorldPosition() + areas.bottom);
}

}  // namespace

void DressStage(StageReferrence& stage, const BattleInfo& battle, const DeckInfo& playerDeck) {
  // This has to come first, as the new castles hang under the same nodes and would be destroyed
  // with the old.
  stage.CastleLRect->DestroyChildren();
  stage.CastleRRect->DestroyChildren();
  if (stage.BG) stage.BG->Destroy();

  stage.CastleL = playerDeck.CastleTemplate().Instantiate(stage.CastleLRect.Get());
  stage.CastleR = battle.EnemyDeckInfo->CastleTemplate().Instantiate(stage.CastleRRect.Get());
  stage.BG = battle.BG().Instantiate(stage.BGRect.Get());

  AddHitAreas(stage, *stage.CastleL, kLeftKeep);
  AddHitAreas(stage, *stage.CastleR, kRightKeep);
  AddHitAreas(stage, *stage.CastleR, kRightGate);
}

void DressOpenField(StageReferrence& stage, const Template<>& background, const Template<Castle>& castle) {
  stage.CastleLRect->DestroyChildren();
  stage.CastleRRect->DestroyChildren();
  if (stage.BG) stage.BG->Destroy();

  stage.CastleL = castle.Instantiate(stage.CastleLRect.Get());
  // The old castle has just been destroyed, and null tells the users of the stage that there is no
  // enemy castle.
  stage.CastleR = nullptr;
  stage.BG = background.Instantiate(stage.BGRect.Get());
  AddHitAreas(stage, *stage.CastleL, kLeftKeep);
}

void ShowBonuses(const StageReferrence& stage, bool coinBonus, bool productBonus) {
  const GameConstant& tuning = GameConstant::Get();
  stage.BonusCashBadge->SetActive(coinBonus);
  stage.BonusCashCountText->SetText("x" + ToText(tuning.BonusCashMultiple));
  if (!productBonus) return;

  stage.BonusProductCountText->SetText("+" + ToText(tuning.BonusProductCount));
  stage.BonusProductEffect->SetActive(true);
  // The effect is held by the lambda itself and tested when the time is up, as the scenery may
  // have gone by then.
  const auto hide = [effect = stage.BonusProductEffect] {
    if (effect) effect->SetActive(false);
  };
  RoutineRunner::Instance()->WaitRun(hide, kProductBonusShowTime);
}

}  // namespace vesk
