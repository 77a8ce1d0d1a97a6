/*
 * Keeps the player's running counts and amounts, and raises an event with the new figures as
 * things are counted. Battles and used items are tallied in level records, some of which, under
 * reserved IDs, stand for the current session and day; ads and spending have fields of their own.
 * `AddSessionCount` and `AddDayCount` clear what belongs to the period just ended, so they must
 * come before anything of the new one is counted. Signals are held apart from the saved fields.
 */
#include "framework/UserProperty/UserProperty.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "framework/Architecture/Models/Counts.h"
#include "framework/UserProperty/UserPropertyKey.h"

namespace vesk {
namespace {

// Held per run and not listed in `Describe`, so listeners are no part of the record.
struct UserPropertySignals {
  Signal<int> onSessionStart;
  Signal<int> onDayStart;
  Signal<const UserPropertyEvent&> onEvent;
};

}  // namespace

void UserProperty::AddAmount(double& total, double amount) {
  // Keeps a total finite and at 0 or more, as `Describe` demands. Taking 5 from 3 gives 0, a sum
  // that overflows to infinity becomes the largest double, and an amount that is infinite or not a
  // number is ignored.
  if (std::isfinite(amount)) total = std::clamp(total + amount, 0.0, std::numeric_limits<double>::max());
}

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
  f.Check(IsTally(StartCount) && IsTally(CompleteCount) && IsTally(GameOverCount) && IsTally(RetryCount) &&
              IsTally(ReviveCount),
          "no one could have played so often, or less than never");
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
  // A new counter belongs in this list as well as among the fields above, or its value goes
  // unchecked.
  const int tallies[] = {SessionNumber,
                         DayNumber,
                         InterCount,
                         InterCountFirstSession,
                         InterCountCurrentSession,
                         InterCountDay,
                         RewardCount,
                         RewardCountFirstSession,
                         RewardCountCurrentSession,
                         RewardCountDay,
                         StartCountFirstSession,
                         CompleteCountFirstSession,
                         GameOverCountFirstSession,
                         RetryCountFirstSession,
                         ReviveCountFirstSession,
                         UsedCurrencyInGameCount,
                         UsedCurrencyInGameCurrentSessionCount,
                         UsedCurrencyInGameDayCount,
                         UsedCurrencyInGameFirstSessionCount,
                         LevelMax};
  f.Check(std::ranges::all_of(tallies, &IsTally), "no one could have done so much, or less than nothing");
  const double amounts[] = {UsedCurrencyInGameAmount,
                            UsedCurrencyInGameFirstSessionAmount,
                            UsedCurrencyInGameCurrentSessionAmount,
                            UsedCurrencyInGameDayAmount,
                            UserLtv,
                            UserLtvIAA};
  // A value that is not a number fails the first comparison; infinity passes it and is caught by
  // the second.
  f.Check(std::ranges::all_of(amounts, [](double amount) { return amount >= 0 && std::isfinite(amount); }),
          "nothing was spent or earned below nought");
  f.Check(UserLoyalty == 0 || UserLoyalty == kLoyal, "a player is loyal or not");
}

// An unknown level gets a blank record on the spot, so callers always have one to count in. Even a
// getter that comes through here can therefore add to `LevelDatas`, which is saved.
LevelPlayData& UserProperty::FindLevel(const std::string& levelId) {
  if (LevelPlayData* level = LevelDatas.Find(levelId)) return *level;
  StartAnew(levelId);
  return LevelDatas.At(levelId);
}

// Makes a blank record or wipes the one there is. Real levels must not use the reserved session
// and day IDs, since their records are wiped here at each new session or day.
void UserProperty::StartAnew(const std::string& levelId) {
  LevelPlayData& level = LevelDatas[levelId];
  level = {};
  // The reset above has emptied the ID too, so it is written afterwards.
  level.LevelID = levelId;
}

int UserProperty::GetUsedItemCount(const std::string& levelId, const std::string& itemName) {
  // The brackets look the item up by name in a record that `FindLevel` may just have made.
  return FindLevel(levelId).UsedItemCounts[itemName];
}

int UserProperty::GetTotalUsedItemCount(const std::string& levelId) {
  // The sum over all items is stored under a reserved item name, so no adding up is needed.
  return GetUsedItemCount(levelId, LevelPlayData::TOTAL_COUNT_ID);
}

// Unlike the item getters this is const, so asking for an unknown name leaves the record as it
// was.
int UserProperty::GetInterModeCount(const std::string& name) const { return CountOf(InterCounts, name); }

int UserProperty::GetRewardCount(const std::string& name) const { return CountOf(RewardCounts, name); }

// Replaying a lower level changes nothing: with 12 reached, 5 leaves it at 12.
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

// Shared by the five battle counters. `counter` picks the same field in each of the records, while
// `firstSession` is the matching field of this object; for a start these are `StartCount` and
// `StartCountFirstSession`. Passing a pair that does not match would mix up two statistics without
// any error.
void UserProperty::CountBattle(const std::string& levelId, int LevelPlayData::*counter, int& firstSession,
                               const char* eventName) {
  const int total = Tally(TotalLevel().*counter);
  const int session = Tally(CurrentSessionLevel().*counter);
  const int day = Tally(CurrentDayLevel().*counter);
  // Neither a new session nor a new day clears this figure, so it stays as the first session left
  // it.
  if (IsFirstSession()) Tally(firstSession);
  // The level's own count is kept in the record but is not among the figures the event carries.
  Tally(FindLevel(levelId).*counter);
  SendEvent(eventName, total, session, day);
}

void UserProperty::AddUsedItemCount(const std::string& itemName, int count) {
  // An item used counts for the total, the session and the day alike, so the three stay in step.
  for (LevelPlayData* level : {&TotalLevel(), &CurrentSessionLevel(), &CurrentDayLevel()}) {
    // Using 2 of one item and then 1 of another leaves 3 here, with 2 and 1 under their own names.
    // An item must not bear this reserved name, or it would be counted twice.
    Tally(level->UsedItemCounts[LevelPlayData::TOTAL_COUNT_ID], count);
    Tally(level->UsedItemCounts[itemName], count);
  }
  // The three main figures cover all items together; those of this item follow as parameters with
  // its name in the key, such as "total_bomb" for an item called "bomb". They are read after the
  // loop, so they include this use.
  SendEvent(UserPropertyEventKind::USED_ITEM, TotalUsedItemCount(), TotalUsedItemCountCurrentSession(),
            TotalUsedItemCountDay(),
            {{"item_name", itemName},
             {"total_" + itemName, GetUsedItemCount(TOTAL_COUNT_ID, itemName)},
             {"current_session_" + itemName, GetUsedItemCount(CURRENT_SESSION_COUNT_ID, itemName)},
             {"current_day_" + itemName, GetUsedItemCount(CURRENT_DAY_COUNT_ID, itemName)}});
}

// Keeps two measures side by side, how often currency was spent and how much. An amount that
// `AddAmount` ignores, such as infinity, still counts as one use.
void UserProperty::AddUsedCurrencyInGame(double amount) {
  Tally(UsedCurrencyInGameCount);
  Tally(UsedCurrencyInGameCurrentSessionCount);
  Tally(UsedCurrencyInGameDayCount);
  AddAmount(UsedCurrencyInGameAmount, amount);
  AddAmount(UsedCurrencyInGameCurrentSessionAmount, amount);
  AddAmount(UsedCurrencyInGameDayAmount, amount);
  if (IsFirstSession()) {
    Tally(UsedCurrencyInGameFirstSessionCount);
    AddAmount(UsedCurrencyInGameFirstSessionAmount, amount);
  }
  // The main figures of this event are the numbers of uses; the sums spent travel as parameters.
  SendEvent(UserPropertyEventKind::USED_CURRENCY_IN_GAME, UsedCurrencyInGameCount,
            UsedCurrencyInGameCurrentSessionCount, UsedCurrencyInGameDayCount,
            {{"total_amount", UsedCurrencyInGameAmount},
             {"current_session_amount", UsedCurrencyInGameCurrentSessionAmount},
             {"current_day_amount", UsedCurrencyInGameDayAmount}});
}

void UserProperty::AddInterCount(const std::string& name) {
  Tally(InterCount);
  Tally(InterCountCurrentSession);
  Tally(InterCountDay);
  // Counted by name over the whole record: new sessions and days leave it alone, so the event has
  // no session or day figure for a single name.
  const int ofName = Tally(InterCounts[name]);
  if (IsFirstSession()) Tally(InterCountFirstSession);
  SendEvent(UserPropertyEventKind::INTERSTITIAL, InterCount, InterCountCurrentSession, InterCountDay,
            {{UserPropertyKey::PARAM_MODE_NAME, name}, {UserPropertyKey::PARAM_MODE_INTER_COUNT, ofName}});
}

void UserProperty::AddRewardCount(const std::string& name) {
  Tally(RewardCount);
  Tally(RewardCountCurrentSession);
  Tally(RewardCountDay);
  // The per-name count goes along in the event, beside totals that cover rewards of all names.
  const int ofName = Tally(RewardCounts[name]);
  if (IsFirstSession()) Tally(RewardCountFirstSession);
  SendEvent(UserPropertyEventKind::REWARD, RewardCount, RewardCountCurrentSession, RewardCountDay,
            {{UserPropertyKey::PARAM_REWARD_NAME, name}, {UserPropertyKey::PARAM_SPECIFIC_REWARD_COUNT, ofName}});
}

// Clears the session's figures and leaves those of the day, the first session and the whole
// record. Whatever is counted before this call still goes to the previous session and is then lost
// from the session figures.
void UserProperty::AddSessionCount() {
  InterCountCurrentSession = 0;
  RewardCountCurrentSession = 0;
  UsedCurrencyInGameCurrentSessionAmount = 0;
  UsedCurrencyInGameCurrentSessionCount = 0;
  StartAnew(CURRENT_SESSION_COUNT_ID);
  // Raised last, so that listeners already find the cleared counters and the new session number.
  OnSessionStart().Raise(Tally(SessionNumber));
}

// The same for a day, and independent of sessions: a session that runs past a change of day keeps
// its own counts. A new daily counter must be cleared here too, or it would go on growing from day
// to day.
void UserProperty::AddDayCount() {
  InterCountDay = 0;
  RewardCountDay = 0;
  UsedCurrencyInGameDayAmount = 0;
  UsedCurrencyInGameDayCount = 0;
  StartAnew(CURRENT_DAY_COUNT_ID);
  // As with sessions, listeners are told once the day's figures are clear.
  OnDayStart().Raise(Tally(DayNumber));
}

void UserProperty::SendEvent(const std::string& name, int total, int session, int day,
                             EventParams specificKeyValues) const {
  // Adds the player's segment, highest level, and session and day numbers to the caller's figures,
  // so that callers pass just what differs. The event is a temporary that lasts for this call; a
  // listener that needs it later must copy it.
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
