/*
 * Shows two badges while the gem ad can still be received, and looks again whenever the model
 * reports a receipt. A tap on the tab hides only the tab's own badge.
 */
#include "game/Scripts/Shop/ShopBadgePresenter.h"

#include "engine/assets/Fields.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Models/Counters/RewardedAdCounts.h"
#include "game/Scripts/UIs/Tabs/TabCell.h"

namespace vesk {

void ShopBadgePresenter::Describe(Fields& f) {
  f("badge", _badge);
  f("gembadge", _gembadge);
  f("tabCell", _tabCell);
}

void ShopBadgePresenter::Started() {
  GetModel<ModelGemRewardedAdCount>().Data.OnReveive.Add(this, &ShopBadgePresenter::ViewUpdate);
  _tabCell->OnClick.Add(this, &ShopBadgePresenter::OnClick);
  ViewUpdate();
}

void ShopBadgePresenter::ViewUpdate() {
  GemRewardedAdCount& count = GetModel<ModelGemRewardedAdCount>().Data;
  // The day is checked before CanReceive is asked, so that the answer is for today and not for the
  // day of the last count.
  count.CheckDay(DTTM::Now());
  _badge->SetActive(count.CanReceive());
  _gembadge->SetActive(count.CanReceive());
}

void ShopBadgePresenter::OnClick() {
  _badge->SetActive(false);
  _tabCell->OnClick.Remove(this, &ShopBadgePresenter::OnClick);
}

}  // namespace vesk
