/*
 * Gives the result screen's rewarded-ad button a free first use: enabling shows whether it is
 * left, and a click either spends it and raises success at once or goes on to the base button.
 */
#include "game/Scripts/Ads/ButtonAdResult.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Ads/FirstFreeUse.h"

namespace vesk {
namespace {

// Has a save key of its own, so spending it leaves the energy button's free use alone.
constexpr FirstFreeUse kFreeUse{.saveKey = "AdResultCoinFirstFree", .lastVersionWithout = 405};

bool IsFree() { return kFreeUse.IsLeft() && GameConstant::Get().ResultRewardFirstFree; }

}  // namespace

bool ButtonAdResult::IsFirst() { return kFreeUse.IsLeft(); }

void ButtonAdResult::Describe(Fields& f) {
  RewardedAdBtn::Describe(f);
  f("freeObj", _freeObj);
}

void ButtonAdResult::Enabled() {
  RewardedAdBtn::Enabled();
  kFreeUse.ApplyUpgradeGate();
  const bool isFree = IsFree();
  ShowFreeLabel(isFree);
  FourceInteractable(isFree);
  SetIsFree(isFree);
}

void ButtonAdResult::OnClick() {
  if (!IsFree()) return RewardedAdBtn::OnClick();
  OnAdFreeBtn().Raise("result");
  // Spent before success is raised, so a listener that asks `IsFirst` already gets false.
  kFreeUse.Spend();
  ShowFreeLabel(false);
  _onSuccess.Raise(1);
}

void ButtonAdResult::ShowFreeLabel(bool isFree) {
  _iconImage->GetNode().SetActive(!isFree);
  _freeObj->SetActive(isFree);
}

}  // namespace vesk
