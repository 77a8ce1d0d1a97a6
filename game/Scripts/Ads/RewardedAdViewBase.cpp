/*
 * Combines the ad state, the held skip tickets, the free flag and the owner's permission into one
 * look: the reward or loading node, the icon, and whether the button can be pressed. Each setter
 * stores its flag and has ChangeView work out the whole look again. While enabled, the ad
 * callbacks keep the loaded flag current.
 */
#include "game/Scripts/Ads/RewardedAdViewBase.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Ad/AdInitBase.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Services/Locator.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"

namespace vesk {
namespace {

bool HasTicket() { return GetModel<ModelInventory>().GetCount(InventoryItemKind::AdSkipTicket) > 0; }

bool IsAdReady() {
  // With no ad service to resolve, the ad counts as not ready.
  const auto ads = Locator::Resolve<AdInitBase>();
  return ads && ads->IsRewardedReady();
}

}  // namespace

void RewardedAdViewBase::Describe(Fields& f) {
  f("rewardViewObj", _rewardViewObj);
  f("loadingObj", _loadingObj);
  f.Optional("button", _button);
  f("iconImage", _iconImage);
}

void RewardedAdViewBase::Enabled() {
  // The state is read afresh here, since no callback was heard while the component was disabled.
  SetLoadingView(!IsAdReady());
  AdCallBacks::Rewarded().OnLoaded.Add(this, &RewardedAdViewBase::SetLoaded);
  AdCallBacks::Rewarded().OnLoadFailed.Add(this, &RewardedAdViewBase::SetLoading);
  GetModel<ModelInventory>().OnValueChanged.Add(this, &RewardedAdViewBase::OnInventoryChanged);
}

void RewardedAdViewBase::Disabled() {
  AdCallBacks::Rewarded().OnLoaded.Remove(this, &RewardedAdViewBase::SetLoaded);
  AdCallBacks::Rewarded().OnLoadFailed.Remove(this, &RewardedAdViewBase::SetLoading);
  // The ad callbacks come off before this test, so they are removed even when the models are
  // already gone.
  if (!Models::Instance()) return;
  GetModel<ModelInventory>().OnValueChanged.Remove(this, &RewardedAdViewBase::OnInventoryChanged);
}

void RewardedAdViewBase::SetLoadingView(bool isLoading) {
  _isInit = true;
  _isAdLoaded = !isLoading;
  ChangeView();
}

void RewardedAdViewBase::SetCanClick(bool canClick) {
  _canClick = canClick;
  ChangeView();
  // Before the first enable, _isAdLoaded still holds its default, so the real state is fetched
  // once.
  if (!_isInit) SetLoadingView(!IsAdReady());
}

void RewardedAdViewBase::FourceInteractable(bool isForced) {
  _isFourceInteractable = isForced;
  ChangeView();
}

void RewardedAdViewBase::SetIsFree(bool isFree) {
  _isFree = isFree;
  ChangeView();
}

void RewardedAdViewBase::OnInventoryChanged(InventoryItemKind kind, int, int) {
  if (kind == InventoryItemKind::AdSkipTicket) ChangeAdSkip();
}

void RewardedAdViewBase::ChangeView() {
  ChangeAdSkip();
  const bool canPay = HasTicket() || _isAdLoaded;
  // With no ticket and no ad but _isFree set, canPay is false and isLoading is false: the reward
  // view shows, yet the button still needs _isFourceInteractable.
  const bool isLoading = !canPay && !_isFree;
  _rewardViewObj->SetActive(!isLoading);
  _loadingObj->SetActive(isLoading);
  if (_button) _button->SetInteractable(_canClick && (canPay || _isFourceInteractable));
}

void RewardedAdViewBase::ChangeAdSkip() {
  const auto& resources = GetData<SharedResources>();
  _iconImage->SetSprite(HasTicket() ? resources.AdSkipTicket() : resources.Ad());
}

}  // namespace vesk
