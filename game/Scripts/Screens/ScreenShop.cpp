/*
 * Shows or hides the shop's offers to match what the player owns and has reached. The speed-up
 * group is settled in Started and watched from there, while the bonus items and the one-time pack
 * are refreshed at each _Init and watched until _Leave. Handlers added in _Init must be removed in
 * _Leave, one for one.
 */
#include "game/Scripts/Screens/ScreenShop.h"

#include "engine/assets/Fields.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Models/Player/BonusStates.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/Packs/OneTime/OneTimePackOwnedState.h"
#include "game/Scripts/Packs/OneTime/OneTimePackTime.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/Scripts/Shop/BonusStateViews.h"
#include "game/Scripts/Shop/ShopTiles.h"
#include "game/Scripts/UIs/Shell/References.h"

namespace vesk {

void ScreenShop::Describe(Fields& f) {
  f("oneTimeIAPItemGroup", _oneTimeIAPItemGroup);
  f("speedUpIAPItemGroup", _speedUpIAPItemGroup);
  f("bonusCashItem", _bonusCashItem);
  f("bonusProductItem", _bonusProductItem);
}

void ScreenShop::Started() {
  // A permanent speed-up needs no watching. Otherwise the handler is added here, outside the _Init
  // and _Leave pair, so leaving the shop does not remove it.
  if (!SetSpeedUPIAPState())
    GetModel<ModelSpeedUpState>().Data.OnChangeIsActivated.Add(this, &ScreenShop::OnSpeedUpChanged);
}

void ScreenShop::_Init() {
  const auto stage = StageReferrence::Instance();
  if (stage && stage->TutorialUpgradeTabCursor) stage->TutorialUpgradeTabCursor->SetActive(false);
  Localizer::Localize(*References::Instance()->HeaderText, "shop");
  GetModel<ModelBonusCashState>().Data.OnChangeIsActivated.Add(this, &ScreenShop::RefreshBonusCash);
  GetModel<ModelBonusProductState>().Data.OnChangeIsActivated.Add(this, &ScreenShop::RefreshBonusProduct);
  // The events report only changes, so the current states are put on the items by hand.
  RefreshBonusCash(BonusStateViewPresenter::IsCashActive());
  RefreshBonusProduct(BonusStateViewPresenter::IsProductActive());
  RefreshOneTimeGroup();
  OneTimePackOwnedState::OnValueChanged().Add(this, &ScreenShop::OnOneTimeOwnedChanged);
}

void ScreenShop::_Leave() {
  GetModel<ModelBonusCashState>().Data.OnChangeIsActivated.Remove(this, &ScreenShop::RefreshBonusCash);
  GetModel<ModelBonusProductState>().Data.OnChangeIsActivated.Remove(this, &ScreenShop::RefreshBonusProduct);
  OneTimePackOwnedState::OnValueChanged().Remove(this, &ScreenShop::OnOneTimeOwnedChanged);
}

void ScreenShop::RefreshOneTimeGroup() {
  // All three must hold: the setting is on, the pack is not owned, and its time is running.
  const bool isOffered =
      GameConstant::Get().EnablePurchaseOneTimePack && !OneTimePackOwnedState::IsOwned() && OneTimePackTime::IsActive();
  _oneTimeIAPItemGroup->SetActive(isOffered);
}

void ScreenShop::RefreshBonusCash(bool isActivated) { _bonusCashItem->SetUP(isActivated); }

void ScreenShop::RefreshBonusProduct(bool isActivated) { _bonusProductItem->SetUP(isActivated); }

// Returns whether the speed-up is permanent, not whether the group shows. A new player with
// Timeline, Battle and SoldierGrade all 0 gets false and a hidden group, unless the setting forces
// it; one battle on, Battle is 1 and the group appears at the next call.
bool ScreenShop::SetSpeedUPIAPState() {
  // Either sign is enough: the pack counted as owned, or the saved speed-up type.
  const bool permanent = PackDelivery::IsOwned(IAPItemNonConsumableKind::PERMANENT_SPEED_UP) ||
                         GetModel<ModelSpeedUpState>().Data.SpeedUpType == SpeedUpType::Permanent;
  const LevelOfStageData& stage = GetModel<ModelLevelOfStage>().Data;
  const bool hasProgress = GameConstant::Get().ForceShowGameSpeedUpShopMenu || stage.Timeline > 0 || stage.Battle > 0 ||
                           GetModel<ModelPlayerDeck>().Data.SoldierGrade > 0;
  _speedUpIAPItemGroup->SetActive(!permanent && hasProgress);
  return permanent;
}

}  // namespace vesk
