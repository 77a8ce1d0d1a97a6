#include "game/Scripts/Screens/ScreenShop.h"

#include "engine/assets/Fields.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/Scripts/Screens/References.h"

namespace vesk {

void ScreenShop::Describe(Fields& f) { f("speedUpIAPItemGroup", _speedUpIAPItemGroup); }

void ScreenShop::Started() {
  if (!SetSpeedUPIAPState())
    GetModel<ModelSpeedUpState>().Data.OnChangeIsActivated.Add(this, &ScreenShop::OnSpeedUpChanged);
}

void ScreenShop::_Init() {
  const auto stage = StageReferrence::Instance();
  if (stage && stage->TutorialUpgradeTabCursor) stage->TutorialUpgradeTabCursor->SetActive(false);
  Localizer::Localize(*References::Instance()->HeaderText, "shop");
}

bool ScreenShop::SetSpeedUPIAPState() {
  const bool permanent = PackDelivery::IsOwned(IAPItemNonConsumableKind::PERMANENT_SPEED_UP) ||
                         GetModel<ModelSpeedUpState>().Data.SpeedUpType == SpeedUpType::Permanent;
  const LevelOfStageData& stage = GetModel<ModelLevelOfStage>().Data;
  const bool hasProgress = GameConstant::Get().ForceShowGameSpeedUpShopMenu || stage.Timeline > 0 || stage.Battle > 0 ||
                           GetModel<ModelPlayerDeck>().Data.SoldierGrade > 0;
  _speedUpIAPItemGroup->SetActive(!permanent && hasProgress);
  return permanent;
}

}  // namespace vesk
