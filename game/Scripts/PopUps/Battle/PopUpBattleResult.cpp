/*
 * Shows a battle's coins and decides which ways out the player has, while the music follows the
 * popup: opening stops it and closing starts the selection theme. The caller supplies the coins
 * through `SetCash` and the offer through `SetActiveRewardedAdBtn`.
 */
#include "game/Scripts/PopUps/Battle/PopUpBattleResult.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Effects/TimeActiveObj.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/CashStackView.h"
#include "game/Scripts/Ads/ButtonAdResult.h"

namespace vesk {

void PopUpBattleResult::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("cashView", _cashView);
  f("RewardedAdBtn", RewardedAdBtn);
  f("timeActiveObj", _timeActiveObj);
  f("closeButtonParent", _closeButtonParent);
}

void PopUpBattleResult::Open(Callback onClose, Callback onApply) {
  SoundManager::Instance()->StopBGM();
  _timeActiveObj->HideAll();
  PopUpBase::Open(std::move(onClose), std::move(onApply));
}

void PopUpBattleResult::Close() {
  PopUpBase::Close();
  // Raised after the base has closed, so listeners run once that call is done.
  GameEvents::OnEvent().Raise({.Name = EventKind::CLOSE_RESULT});
  SoundManager::Instance()->ChangeBGM("bgm_select");
}

void PopUpBattleResult::SetCash(double cash) { _cashView->SetCash(cash); }

void PopUpBattleResult::SetActiveRewardedAdBtn(bool view) {
  const GameConstant& tuning = GameConstant::Get();
  // Only a doubling that needs no ad may be forced, or an ad that fails would leave no way out.
  const bool isFree = tuning.ResultRewardFirstFree && ButtonAdResult::IsFirst();
  RewardedAdBtn->GetNode().SetActive(view);
  // The close button goes away only if the offer is shown, free and forced by the tuning. With
  // `view` false it always stays, so one button is left in every case.
  _closeButtonParent->SetActive(!(view && isFree && tuning.ResultRewardFreeFource));
}

}  // namespace vesk
