/// The saved record of how the player uses the game: sessions, battles, spending and ads. Each is counted for all
/// time, for the first session, for this session and for this day.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/Models/Counts.h"
#include "framework/UserProperty/UserPropertyEvent.h"

namespace vesk {

class Fields;

struct LevelPlayData {
  /// The key of the sum over all items.
  static constexpr char TOTAL_COUNT_ID[] = "XXXXXXXX";

  void Describe(Fields& f);

  std::string LevelID;
  int StartCount = 0;
  int CompleteCount = 0;
  int GameOverCount = 0;
  int RetryCount = 0;
  int ReviveCount = 0;
  Tallies<std::string> UsedItemCounts;
};

class UserProperty {
 public:
  using Counts = Tallies<std::string>;

  /// The ids of the entries of `LevelDatas` that sum over all levels.
  static constexpr char TOTAL_COUNT_ID[] = "-9999";
  static constexpr char CURRENT_SESSION_COUNT_ID[] = "-9998";
  static constexpr char CURRENT_DAY_COUNT_ID[] = "-9997";

  static constexpr int kLoyal = 10;

  /// With the new `SessionNumber` and `DayNumber`.
  static Signal<int>& OnSessionStart();
  static Signal<int>& OnDayStart();
  static Signal<const UserPropertyEvent&>& OnEvent();

  /// A saved tally below nought or past `kMostTally`, or an amount below nought, counts as damage.
  void Describe(Fields& f);

  /// Adds what is finite, keeping the sum from nought to the largest double.
  static void AddAmount(double& total, double amount);

  // Reading a level's counter gives the level an entry, and reading an item's gives the item one.

  LevelPlayData& FindLevel(const std::string& levelId);
  LevelPlayData& TotalLevel() { return FindLevel(TOTAL_COUNT_ID); }
  LevelPlayData& CurrentSessionLevel() { return FindLevel(CURRENT_SESSION_COUNT_ID); }
  LevelPlayData& CurrentDayLevel() { return FindLevel(CURRENT_DAY_COUNT_ID); }

  int StartCount() { return TotalLevel().StartCount; }
  int StartCountCurrentSession() { return CurrentSessionLevel().StartCount; }
  int StartCountDay() { return CurrentDayLevel().StartCount; }
  int CompleteCount() { return TotalLevel().CompleteCount; }
  int CompleteCountCurrentSession() { return CurrentSessionLevel().CompleteCount; }
  int CompleteCountDay() { return CurrentDayLevel().CompleteCount; }
  int GameOverCount() { return TotalLevel().GameOverCount; }
  int GameOverCountCurrentSession() { return CurrentSessionLevel().GameOverCount; }
  int GameOverCountDay() { return CurrentDayLevel().GameOverCount; }
  int RetryCount() { return TotalLevel().RetryCount; }
  int RetryCountCurrentSession() { return CurrentSessionLevel().RetryCount; }
  int RetryCountDay() { return CurrentDayLevel().RetryCount; }
  int ReviveCount() { return TotalLevel().ReviveCount; }
  int ReviveCountCurrentSession() { return CurrentSessionLevel().ReviveCount; }
  int ReviveCountDay() { return CurrentDayLevel().ReviveCount; }

  const Counts& UsedItemCounts() { return TotalLevel().UsedItemCounts; }
  const Counts& UsedItemCountsCurrentSession() { return CurrentSessionLevel().UsedItemCounts; }
  const Counts& UsedItemCountsDay() { return CurrentDayLevel().UsedItemCounts; }
  int TotalUsedItemCount() { return GetTotalUsedItemCount(TOTAL_COUNT_ID); }
  int TotalUsedItemCountCurrentSession() { return GetTotalUsedItemCount(CURRENT_SESSION_COUNT_ID); }
  int TotalUsedItemCountDay() { return GetTotalUsedItemCount(CURRENT_DAY_COUNT_ID); }

  int GetStartCount(const std::string& levelId) { return FindLevel(levelId).StartCount; }
  int GetCompleteCount(const std::string& levelId) { return FindLevel(levelId).CompleteCount; }
  int GetGameOverCount(const std::string& levelId) { return FindLevel(levelId).GameOverCount; }
  int GetReviveCount(const std::string& levelId) { return FindLevel(levelId).ReviveCount; }
  /// Retiring has no counter of its own.
  int GetRetireCount(const std::string& levelId) { return FindLevel(levelId).RetryCount; }
  const Counts& GetUsedItemCounts(const std::string& levelId) { return FindLevel(levelId).UsedItemCounts; }
  int GetUsedItemCount(const std::string& levelId, const std::string& itemName);
  int GetTotalUsedItemCount(const std::string& levelId);

  int ViewAdCount() const { return RewardCount + InterCount; }
  int GetInterModeCount(const std::string& name) const;
  int GetRewardCount(const std::string& name) const;

  bool IsLoyal() const { return UserLoyalty == kLoyal; }
  /// Only ever raises it.
  void SetLevelMax(int level);

  // Each of these raises `OnEvent` once it has counted.

  void AddStartCount(const std::string& levelId);
  void AddCompleteCount(const std::string& levelId);
  void AddGameOverCount(const std::string& levelId);
  void AddRetryCount(const std::string& levelId);
  void AddReviveCount(const std::string& levelId);
  void AddUsedItemCount(const std::string& itemName, int count);
  void AddUsedCurrencyInGame(double amount);
  void AddInterCount(const std::string& name);
  void AddRewardCount(const std::string& name);
  void SendEvent(const std::string& name, int total, int session, int day, EventParams specificKeyValues = {}) const;

  /// These start the counters of the session, or of the day, anew.
  void AddSessionCount();
  void AddDayCount();

  int SessionNumber = 0;
  int DayNumber = 0;
  DateTime FirstOpenTime;
  DateTime LastOpenTime;
  std::string SegmentID = "undefined";
  int UserLoyalty = kLoyal;
  int LevelMax = 0;

  int InterCount = 0;
  int InterCountFirstSession = 0;
  int InterCountCurrentSession = 0;
  int InterCountDay = 0;
  Counts InterCounts;

  int RewardCount = 0;
  int RewardCountFirstSession = 0;
  int RewardCountCurrentSession = 0;
  int RewardCountDay = 0;
  Counts RewardCounts;

  /// The revenue of all ad impressions.
  double UserLtvIAA = 0;

  int StartCountFirstSession = 0;
  int CompleteCountFirstSession = 0;
  int GameOverCountFirstSession = 0;
  int RetryCountFirstSession = 0;
  int ReviveCountFirstSession = 0;
  OrderedMap<std::string, LevelPlayData> LevelDatas;

  int UsedCurrencyInGameCount = 0;
  int UsedCurrencyInGameFirstSessionCount = 0;
  int UsedCurrencyInGameCurrentSessionCount = 0;
  int UsedCurrencyInGameDayCount = 0;
  double UsedCurrencyInGameAmount = 0;
  double UsedCurrencyInGameFirstSessionAmount = 0;
  double UsedCurrencyInGameCurrentSessionAmount = 0;
  double UsedCurrencyInGameDayAmount = 0;

  // Reserved
  std::string Platform;
  std::string Country;
  double UserLtv = 0;

 private:
  bool IsFirstSession() const { return SessionNumber <= 1; }
  void CountBattle(const std::string& levelId, int LevelPlayData::*counter, int& firstSession, const char* eventName);
  void StartAnew(const std::string& levelId);
};

}  // namespace vesk
