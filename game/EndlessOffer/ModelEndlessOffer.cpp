/*
 * Keeps the offer's clock and the player's place on the ladder. No timer runs here: UpdateTime
 * works out the period from the first start and the present time, when the offer is started or
 * when IsEnable or CheckFinish finds that the end time has passed. Asking whether the offer is
 * open can therefore change the state and raise an event. The count of taken steps picks the step
 * on offer through GetRewardData, and goes back to zero when the cycle changes. The views learn of
 * starts, claims and ends through game events.
 */
#include "game/EndlessOffer/ModelEndlessOffer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DTTM.h"
#include "game/EndlessOffer/EndlessOfferData.h"
#include "game/Scripts/MasterDatas/Shared/ItemDataList.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"

namespace vesk {

void ModelEndlessOffer::Describe(Fields& f) {
  f("endlessOfferDataList", _endlessOfferDataList);
  f("itemDataList", _itemDataList);
  f("checkPlayCount", checkPlayCount);
}

// From 0 to 96 * 3600 = 345600, the top included, because AddReciveCnt can come to rest there.
bool ModelEndlessOffer::IsStepCount(int count) { return count >= 0 && count <= kMostSteps; }

bool ModelEndlessOffer::IsCycle(int cycle) { return cycle >= -kMostCycles && cycle <= kMostCycles; }

void ModelEndlessOffer::Load() {
  // The getters call this each time; without the guard, a later call would replace the state in
  // memory and restart playCount.
  if (IsLoaded()) return;
  playCount = 0;
  SetIsLoaded(true);
  CloudData& data = CloudData::Instance();
  reciveCnt = data.Load(SaveKey, 0, &IsStepCount);
  endTime = data.Load(EndTimeSaveKey, DateTime::MinValue());
  lastCount = data.Load(LastCountSaveKey, 0, &IsCycle);
  lastOpenTime = data.Load(LastOpenTimeSaveKey, DateTime::MinValue());
  initStartTime = data.Load(InitTimeSaveKey, DateTime::MinValue());
}

void ModelEndlessOffer::Save() {
  CloudData& data = CloudData::Instance();
  data.Save(SaveKey, reciveCnt);
  data.Save(EndTimeSaveKey, endTime);
  data.Save(LastCountSaveKey, lastCount);
  data.Save(LastOpenTimeSaveKey, lastOpenTime);
  data.Save(InitTimeSaveKey, initStartTime);
}

// The times are whatever the clock said; the counts have their ranges.
void ModelEndlessOffer::CloudCheck() {
  // With the defaults of `CloudLoad`: the cloud answers a key that it lacks with the default of its first read.
  CloudData& data = CloudData::Instance();
  // The values read are dropped: only their range matters here, and the members stay as they are.
  data.LoadCloud(SaveKey, reciveCnt, &IsStepCount);
  data.LoadCloud(LastCountSaveKey, lastCount, &IsCycle);
}

// Takes over each key that the cloud has and keeps the present value for the others. It applies no
// range of its own, so CloudCheck has to come first.
void ModelEndlessOffer::CloudLoad() {
  CloudData& data = CloudData::Instance();
  if (data.KeyExistsCloud(SaveKey, reciveCnt)) reciveCnt = data.LoadCloud(SaveKey, reciveCnt);
  if (data.KeyExistsCloud(EndTimeSaveKey, endTime)) endTime = data.LoadCloud(EndTimeSaveKey, endTime);
  if (data.KeyExistsCloud(LastCountSaveKey, lastCount)) lastCount = data.LoadCloud(LastCountSaveKey, lastCount);
  if (data.KeyExistsCloud(LastOpenTimeSaveKey, lastOpenTime)) {
    lastOpenTime = data.LoadCloud(LastOpenTimeSaveKey, lastOpenTime);
  }
  if (data.KeyExistsCloud(InitTimeSaveKey, initStartTime)) {
    initStartTime = data.LoadCloud(InitTimeSaveKey, initStartTime);
  }
}

void ModelEndlessOffer::CloudSave() {
  CloudData& data = CloudData::Instance();
  data.SaveCloud(SaveKey, reciveCnt);
  data.SaveCloud(EndTimeSaveKey, endTime);
  data.SaveCloud(LastCountSaveKey, lastCount);
  data.SaveCloud(LastOpenTimeSaveKey, lastOpenTime);
  data.SaveCloud(InitTimeSaveKey, initStartTime);
}

int ModelEndlessOffer::ReciveCnt() {
  Load();
  return reciveCnt;
}

DateTime ModelEndlessOffer::EndTime() {
  Load();
  return endTime;
}

bool ModelEndlessOffer::IsUnlock() const {
  // With a show level of 5, a Timeline of 4 is enough.
  return GetModel<ModelLevelOfStage>().Data.Timeline + 1 >= GameConstant::Get().EndlessSeasonPassShowLv;
}

bool ModelEndlessOffer::IsEnable() {
  if (!GameConstant::Get().EnableEndlessOffer || !IsUnlock()) return false;
  Load();
  // The stored period is over, or none was ever set, so isCloseTime must be worked out again
  // before it is answered.
  if (endTime <= DTTM::Now()) UpdateTime();
  return !isCloseTime;
}

bool ModelEndlessOffer::IsStart() { return !IsEnable() && IsUnlock(); }

// The first call starts the offer; later ones place the present time in its cycle, so calling it
// again within a period gives the same result.
void ModelEndlessOffer::UpdateTime() {
  if (!IsUnlock()) return;
  Load();
  CloudData& data = CloudData::Instance();
  const DateTime now = DTTM::Now();
  // The least date stands for an offer that has never started. The times are set before the event
  // goes out, since its listeners ask the model at once.
  if (initStartTime == DateTime::MinValue()) {
    initStartTime = now;
    data.Save(InitTimeSaveKey, initStartTime);
    endTime = now.AddHours(kOpenHours);
    lastOpenTime = now;
    reciveCnt = 0;
    isCloseTime = false;
    if (GameConstant::Get().EnableEndlessOfferPop) OpenPop();
    SendEvent(ENDLESS_OFFER_START);
  } else {
    const double hours = (now - initStartTime).TotalHours();
    // At 100 hours from the start: cycle 0, place 100, so closed until hour 130. At 140 hours:
    // cycle 1, place 10, so open until 130 + 96 = 226.
    const int cycle = static_cast<int>(hours / kCycleHours);
    const double place = std::fmod(hours, kCycleHours);
    const DateTime begin = initStartTime.AddHours(cycle * kCycleHours);
    isCloseTime = static_cast<int>(place) >= static_cast<int>(kOpenHours);
    endTime = begin.AddHours(isCloseTime ? kCycleHours : kOpenHours);
    // Any other cycle starts the ladder afresh, also an earlier one after the clock was set back.
    if (cycle != lastCount) {
      lastCount = cycle;
      reciveCnt = 0;
      data.Save(SaveKey, reciveCnt);
    }
  }
  data.Save(EndTimeSaveKey, endTime);
}

void ModelEndlessOffer::AddReciveCnt() {
  Load();
  reciveCnt = std::min(reciveCnt + 1, kMostSteps);
  CloudData::Instance().Save(SaveKey, reciveCnt);
  SendEvent(ENDLESS_OFFER_RECIVE, {{"receive_count", reciveCnt}});
}

void ModelEndlessOffer::SendEvent(const std::string& eventName, EventParams parameters) {
  GameEvents::OnEvent().Raise({.Name = eventName, .SpecificGameParams = std::move(parameters)});
}

// A scene without pop-ups, such as a test's, only keeps the time.
void ModelEndlessOffer::OpenPop() {
  if (const auto popUps = PopUpManager::Instance()) popUps->Open(PopUpKey::EndlessOffer);
}

// The steps from 11 on repeat. With 14 steps, index 13 stays, 14 gives 11, 16 gives 13 and 17
// gives 11 again. The count must be above 11.
int ModelEndlessOffer::FiltterIndex(int index, int count) {
  constexpr int kFirst = EndlessOfferDataList::kFirstRepeated;
  if (index < count) return index;
  return kFirst + (index - count) % (count - kFirst);
}

const EndlessOfferRewardData& ModelEndlessOffer::GetRewardData(int index) const {
  const auto& steps = _endlessOfferDataList->endlessOfferDataList;
  // An index below zero gives the first step.
  return steps[static_cast<std::size_t>(FiltterIndex(std::max(index, 0), static_cast<int>(steps.size())))];
}

bool ModelEndlessOffer::IsBatch() {
  if (isCloseTime) return false;
  if (IsUnlock() && !IsEnable()) return true;
  // While the offer is open, the mark means that a free step is waiting.
  return !GetRewardData(ReciveCnt()).IsPurchase;
}

void ModelEndlessOffer::AddCompleteNum() {
  if (IsEnable()) ++playCount;
}

bool ModelEndlessOffer::IsFourceOpen() {
  Load();
  // Only the exact count opens it: with the default of 3, a fourth play lets the chance pass.
  // FourceOpenPop sets the last opening to now, so a second check on that day says no.
  return GameConstant::Get().EnableEndlessOfferPop && lastOpenTime.Day() != DTTM::Now().Day() &&
         playCount == checkPlayCount;
}

void ModelEndlessOffer::FourceOpenPop() {
  lastOpenTime = DTTM::Now();
  OpenPop();
}

std::string ModelEndlessOffer::GetTimer() {
  const TimeSpan left = EndTime() - DTTM::Now();
  // Hours are what is left beyond whole days: 30 hours read as 01d 06h, and 5 hours as 05h 00m
  // 00s.
  if (left.Days() > 0) return Format("{0:00}d {1:00}h", left.Days(), left.Hours());
  return Format("{0:00}h {1:00}m {2:00}s", left.Hours(), left.Minutes(), left.Seconds());
}

void ModelEndlessOffer::CheckFinish() {
  Load();
  // Closed hours are a period too, so the finish event comes at their end as well as at the end of
  // the open ones.
  if (endTime > DTTM::Now()) return;
  SendEvent(ENDLESS_OFFER_FINISH);
  UpdateTime();
}

}  // namespace vesk
