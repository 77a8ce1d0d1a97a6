/*
 * Keeps the offer's end time in a per-run cache backed by the cloud save, and draws the countdown
 * from it on enabling and then about twice a second.
 */
#include "game/Scripts/Packs/StoryupTimeView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/CountdownText.h"
#include "framework/Util/DTTM.h"

namespace vesk {
namespace {

constexpr char kEndTimeKey[] = "StoryupPurchaseTime";
constexpr char kFourceViewKey[] = "StoryupPurchaseFource";
constexpr float kRefreshSeconds = 0.5F;

struct StoryupOffer {
  DateTime endTime = DateTime::MinValue();
};

}  // namespace

DateTime StoryupTimeView::EndTime() {
  DateTime& endTime = PerRun<StoryupOffer>().endTime;
  // The minimum date also means "not loaded yet", so without a saved offer each call reads the
  // save again.
  if (endTime == DateTime::MinValue()) {
    // With a length of 24 hours, a saved end 30 hours ahead is cut to 24 hours from now. The cut
    // value is cached for the run but not written back.
    const DateTime latest = DTTM::Now().AddHours(GameConstant::Get().StoryupPurchaseHour);
    endTime = std::min(CloudData::Instance().Load(kEndTimeKey, DateTime::MinValue()), latest);
  }
  return endTime;
}

void StoryupTimeView::SetEndTime(DateTime endTime) {
  // The cache must change too, or EndTime would go on returning the old time until the next run.
  PerRun<StoryupOffer>().endTime = endTime;
  CloudData::Instance().Save(kEndTimeKey, endTime);
}

bool StoryupTimeView::FourceView() { return CloudData::Instance().Load(kFourceViewKey, false); }

void StoryupTimeView::SetFourceView(bool isDue) { CloudData::Instance().Save(kFourceViewKey, isDue); }

void StoryupTimeView::Describe(Fields& f) {
  f("text", _text);
  f.Optional("button", _button);
}

void StoryupTimeView::Enabled() { ShowTimeLeft(); }

void StoryupTimeView::Step() {
  _sinceRefresh += Time::Delta();
  if (_sinceRefresh < kRefreshSeconds) return;
  _sinceRefresh = 0;
  ShowTimeLeft();
  if (_button && EndTime() < DTTM::Now()) _button->SetActive(false);
}

void StoryupTimeView::ShowTimeLeft() { _text->SetText(CountdownText::Padded(EndTime() - DTTM::Now())); }

}  // namespace vesk
