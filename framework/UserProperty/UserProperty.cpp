#include "framework/UserProperty/UserProperty.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "framework/Architecture/Models/Counts.h"
#include "framework/UserProperty/UserPropertyKey.h"

namespace vesk {
namespace {

struct UserPropertySignals {
  Signal<int> onSessionStart;
  Signal<int> onDayStart;
  Signal<const UserPropertyEvent&> onEvent;
};

}  // namespace

Signal<int>& UserProperty::OnSessionStart() { return PerRun<UserPropertySignals>().onSessionStart; }
Signal<int>& UserProperty::OnDayStart() { return PerRun<UserPropertySignals>().onDayStart; }
Signal<const UserPropertyEvent&>& UserProperty::OnEvent() { return PerRun<UserPropertySignals>().onEvent; }

void LevelPlayData::Describe(Fields& f) {
  f("LevelID", LevelID);
  f("StartCount", StartCount);
  f("CompleteCount", CompleteCount);
  f("GameOverCount", GameOverCount);
  f("RetryCount", RetryCount);
  f("ReviveCount", ReviveCount);
  f("UsedItemCounts", UsedItemCounts);
}

void UserProperty::Describe(Fields& f) {
  f("SessionNumber", SessionNumber);
  f("DayNumber", DayNumber);
  f("LastOpenTime", LastOpenTime);
  f("SegmentID", SegmentID);
  f("InterCount", InterCount);
  f("InterCountFirstSession", InterCountFirstSession);
  f("InterCountCurrentSession", InterCountCurrentSession);
  f("InterCountDay", InterCountDay);
  f("RewardCount", RewardCount);
  f("RewardCountFirstSession", RewardCountFirstSession);
  f("RewardCountCurrentSession", RewardCountCurrentSession);
  f("RewardCountDay", RewardCountDay);
  f("UserLoyalty", UserLoyalty);
  f("InterCounts", InterCounts);
  f("RewardCounts", RewardCounts);
  f("StartCountFirstSession", StartCountFirstSession);
  f("CompleteCountFirstSession", CompleteCountFirstSession);
  f("GameOverCountFirstSession", GameOverCountFirstSession);
  f("RetryCountFirstSession", RetryCountFirstSession);
  f("ReviveCountFirstSession", ReviveCountFirstSession);
  f("UsedCurrencyInGameCount", UsedCurrencyInGameCount);
  f("UsedCurrencyInGameCurrentSessionCount", UsedCurrencyInGameCurrentSessionCount);
  f("UsedCurrencyInGameDayCount", UsedCurrencyInGameDayCount);
  f("UsedCurrencyInGameFirstSessionCount", UsedCurrencyInGameFirstSessionCount);
  f("UsedCurrencyInGameAmount", UsedCurrencyInGameAmount);
  f("UsedCurrencyInGameFirstSessionAmount", UsedCurrencyInGameFirstSessionAmount);
  f("UsedCurrencyInGameCurrentSessionAmount", UsedCurrencyInGameCurrentSessionAmount);
  f("UsedCurrencyInGameDayAmount", UsedCurrencyInGameDayAmount);
  f("LevelMax", LevelMax);
  f("Platform", Platform);
  f("Country", Country);
  f("FirstOpenTime", FirstOpenTime);
  f("UserLtv", UserLtv);
  f("UserLtvIAA", UserLtvIAA);
  f("LevelDatas", LevelDatas);
}

LevelPlayData& UserProperty::FindLevel(const std::string& levelId) {
  if (LevelPlayData* level = LevelDatas.Find(levelId)) return *level;
  StartAnew(levelId);
  return LevelDatas.At(levelId);
}

void UserProperty::StartAnew(const std::string& levelId) {
  LevelPlayData& level = LevelDatas[levelId];
  level = {};
  level.LevelID = levelId;
}

int UserProperty::GetUsedItemCount(const std::string& levelId, const std::string& itemName) {
  return FindLevel(levelId).UsedItemCounts[itemName];
}

int UserProperty::GetTotalUsedItemCount(const std::string& levelId) {
  return GetUsedItemCount(levelId, LevelPlayData::TOTAL_COUNT_ID);
}

int UserProperty::GetInterModeCount(const std::string& name) const { return CountOf(InterCounts, name); }

int UserProperty::GetRewardCount(const std::string& name) const { return CountOf(RewardCounts, name); }

void UserProperty::SetLevelMax(int level) { LevelMax = std::max(LevelMax, level); }

void UserProperty::AddStartCount(const std::string& levelId) {
  CountBattle(levelId, &LevelPlayData::StartCount, StartCountFirstSession, UserPropertyEventKind::START);
}

void UserProperty::AddCompleteCount(const std::string& levelId) {
  CountBattle(levelId, &LevelPlayData::CompleteCount, CompleteCountFirstSession, UserPropertyEventKind::COMPLETE);
}

void UserProperty::AddGameOverCount(const std::string& levelId) {
  CountBattle(levelId, &LevelPlayData::GameOverCount, GameOverCountFirstSession, UserPropertyEventKind::GAME_OVER);
}

void UserProperty::AddRetryCount(const std::string& levelId) {
  CountBattle(levelId, &LevelPlayData::RetryCount, RetryCountFirstSession, UserPropertyEventKind::RETRY);
}

void UserProperty::AddReviveCount(const std::string& levelId) {
  CountBattle(levelId, &LevelPlayData::ReviveCount, ReviveCountFirstSession, UserPropertyEventKind::REVIVE);
}

void UserProperty::CountBattle(const std::string& levelId, int LevelPlayData::*counter, int& firstSession,
                               const char* eventName) {
  const int total = ++(TotalLevel().*counter);
  const int session = ++(CurrentSessionLevel().*counter);
  const int day = ++(CurrentDayLevel().*counter);
  if (IsFirstSession()) ++firstSession;
  ++(FindLevel(levelId).*counter);
  SendEvent(eventName, total, session, day);
}

void UserProperty::AddUsedItemCount(const std::string& itemName, int count) {
  for (LevelPlayData* level : {&TotalLevel(), &CurrentSessionLevel(), &CurrentDayLevel()}) {
    level->UsedItemCounts[LevelPlayData::TOTAL_COUNT_ID] += count;
    level->UsedItemCounts[itemName] += count;
  }
  SendEvent(UserPropertyEventKind::USED_ITEM, TotalUsedItemCount(), TotalUsedItemCountCurrentSession(),
            TotalUsedItemCountDay(),
            {{"item_name", itemName},
             {"total_" + itemName, GetUsedItemCount(TOTAL_COUNT_ID, itemName)},
             {"current_session_" + itemName, GetUsedItemCount(CURRENT_SESSION_COUNT_ID, itemName)},
             {"current_day_" + itemName, GetUsedItemCount(CURRENT_DAY_COUNT_ID, itemName)}});
}

void UserProperty::AddUsedCurrencyInGame(double amount) {
  ++UsedCurrencyInGameCount;
  ++UsedCurrencyInGameCurrentSessionCount;
  ++UsedCurrencyInGameDayCount;
  UsedCurrencyInGameAmount += amount;
  UsedCurrencyInGameCurrentSessionAmount += amount;
  UsedCurrencyInGameDayAmount += amount;
  if (IsFirstSession()) {
    ++UsedCurrencyInGameFirstSessionCount;
    UsedCurrencyInGameFirstSessionAmount += amount;
  }
  SendEvent(UserPropertyEventKind::USED_CURRENCY_IN_GAME, UsedCurrencyInGameCount,
            UsedCurrencyInGameCurrentSessionCount, UsedCurrencyInGameDayCount,
            {{"total_amount", UsedCurrencyInGameAmount},
             {"current_session_amount", UsedCurrencyInGameCurrentSessionAmount},
             {"current_day_amount", UsedCurrencyInGameDayAmount}});
}

void UserProperty::AddInterCount(const std::string& name) {
  ++InterCount;
  ++InterCountCurrentSession;
  ++InterCountDay;
  const int ofName = ++InterCounts[name];
  if (IsFirstSession()) ++InterCountFirstSession;
  SendEvent(UserPropertyEventKind::INTERSTITIAL, InterCount, InterCountCurrentSession, InterCountDay,
            {{UserPropertyKey::PARAM_MODE_NAME, name}, {UserPropertyKey::PARAM_MODE_INTER_COUNT, ofName}});
}

void UserProperty::AddRewardCount(const std::string& name) {
  ++RewardCount;
  ++RewardCountCurrentSession;
  ++RewardCountDay;
  const int ofName = ++RewardCounts[name];
  if (IsFirstSession()) ++RewardCountFirstSession;
  SendEvent(UserPropertyEventKind::REWARD, RewardCount, RewardCountCurrentSession, RewardCountDay,
            {{UserPropertyKey::PARAM_REWARD_NAME, name}, {UserPropertyKey::PARAM_SPECIFIC_REWARD_COUNT, ofName}});
}

void UserProperty::AddSessionCount() {
  InterCountCurrentSession = 0;
  RewardCountCurrentSession = 0;
  UsedCurrencyInGameCurrentSessionAmount = 0;
  UsedCurrencyInGameCurrentSessionCount = 0;
  StartAnew(CURRENT_SESSION_COUNT_ID);
  OnSessionStart().Raise(++SessionNumber);
}

void UserProperty::AddDayCount() {
  InterCountDay = 0;
  RewardCountDay = 0;
  UsedCurrencyInGameDayAmount = 0;
  UsedCurrencyInGameDayCount = 0;
  StartAnew(CURRENT_DAY_COUNT_ID);
  OnDayStart().Raise(++DayNumber);
}

void UserProperty::SendEvent(const std::string& name, int total, int session, int day,
                             EventParams specificKeyValues) const {
  OnEvent().Raise({.Name = name,
                   .SegmentID = SegmentID,
                   .LevelMax = LevelMax,
                   .Total = total,
                   .CurrentSession = session,
                   .CurrentDay = day,
                   .SessionNumber = SessionNumber,
                   .DayNumber = DayNumber,
                   .SpecificKeyValues = std::move(specificKeyValues)});
}

}  // namespace vesk
