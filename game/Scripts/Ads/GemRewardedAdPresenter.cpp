/*
 * Switches between an offer with the number of ads left and a countdown to the next day. `Refresh`
 * redraws everything from the day's count, and runs on enabling, on the matching tick and after a
 * reward.
 */
#include "game/Scripts/Ads/GemRewardedAdPresenter.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "framework/Events/Channels.h"
#include "framework/Util/CountdownText.h"
#include "framework/Util/DTTM.h"
#include "framework/Util/TimeTicker.h"
#include "game/Scripts/Ads/RewardedAdBtn.h"
#include "game/Scripts/Models/Counters/RewardedAdCounts.h"

namespace vesk {
namespace {

GemRewardedAdCount& Today() {
  GemRewardedAdCount& count = GetModel<ModelGemRewardedAdCount>().Data;
  // The day is checked before the count is read, so that a screen left open past midnight is
  // judged by the new date.
  count.CheckDay(DTTM::Now());
  return count;
}

}  // namespace

void GemRewardedAdPresenter::Describe(Fields& f) {
  f("rewardedAdBtn", _rewardedAdBtn);
  f("onGemClaimed", _onGemClaimed);
  f("gemAmountTxt", _gemAmountTxt);
  f("receivedCountTxt", _receivedCountTxt);
  f("reviveAtTxt", _reviveAtTxt);
  f("hasAdCountGroup", _hasAdCountGroup);
  f("noAdCountGroup", _noAdCountGroup);
  f("gemAmount", _gemAmount);
  f("tickerID", _tickerID);
}

void GemRewardedAdPresenter::Enabled() {
  Refresh();
  TimeTicker::OnTick().Add(this, &GemRewardedAdPresenter::OnTick);
}

void GemRewardedAdPresenter::Started() {
  _gemAmountTxt->SetText(ToText(_gemAmount));
  _rewardedAdBtn->AddListener(this, &GemRewardedAdPresenter::OnRewarded);
}

void GemRewardedAdPresenter::Disabled() { TimeTicker::OnTick().Remove(this, &GemRewardedAdPresenter::OnTick); }

void GemRewardedAdPresenter::OnTick(const IntValueScriptable& tickerId) {
  // The tick signal is shared by several tickers, so only the one with the configured id counts.
  if (tickerId.Value == _tickerID->Value) Refresh();
}

void GemRewardedAdPresenter::OnRewarded() {
  // The use is counted before the redraw, so the labels already show it when the gem event is
  // raised.
  GetModel<ModelGemRewardedAdCount>().Data.Receive();
  Refresh();
  _onGemClaimed->Raise(_gemAmount);
}

void GemRewardedAdPresenter::Refresh() {
  const GemRewardedAdCount& count = Today();
  const bool canReceive = count.CanReceive();
  _hasAdCountGroup->SetActive(canReceive);
  _noAdCountGroup->SetActive(!canReceive);
  _rewardedAdBtn->SetCanClick(canReceive);
  if (canReceive) {
    const int limit = GemRewardedAdCount::DailyMaxCount();
    // Shows what is left, not what is used: 2 received out of 5 reads "3/5".
    _receivedCountTxt->SetText(Format("{0}/{1}", limit - count.ReceivedCount, limit));
  } else {
    // Counts to the midnight after `LastSetAt`: if that was today and it is now 18:00, six hours
    // remain.
    _reviveAtTxt->SetText(CountdownText::Short(count.LastSetAt.Date().AddDays(1) - DTTM::Now()));
  }
}

}  // namespace vesk
