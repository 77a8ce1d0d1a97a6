/// The season pass: a timed track of levels that spawns fill, with a free reward and a premium one at each level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"
#include "framework/Events/EventParams.h"

namespace vesk {

class ItemDataList;
struct SeasonPassRewardData;

/// The running season, saved whole. Spawns fill `ProgressCount`; enough of them make a key, and enough keys a level.
/// A saved one that the table or the tuning could not answer counts as damage.
class SeasonPassData {
 public:
  void Describe(Fields& f);

  bool IsNonStart() const { return StartTime == DateTime::MinValue(); }
  /// The classic story has reached the pass, whatever mode is played.
  static bool IsUnlock();
  /// Spawns count only while this holds.
  bool IsEnable() const;
  bool IsStart() const { return !IsEnable() && IsUnlock(); }
  bool IsEndTime() const;
  bool IsEndPop() const { return IsEndTime() && !IsEnd; }
  /// A day has gone by since the end, so the next battle's end starts a new season.
  bool IsBattleEndStartState() const;
  bool IsButtonView() const;
  /// The reward list has yet to show keys or levels earned since it was last open.
  bool IsViewChange() const { return KeyCount != PreViewKeyCount || RewardCount != PreViewRewardCount; }

  /// Clears the season, and the premium pass with it unless the pass is kept for it, and starts the next from now.
  void Start();
  void StartSeasonPass();
  void End() { IsEnd = true; }
  /// A start in the future means the clock was set back: the season starts again, with no announcement.
  void CheckIrregular();
  void CheckFinish() const;
  /// The premium pass has been delivered. One that comes when no season runs, as from a purchase that the store hands
  /// over only after the season's end, is kept for the next season.
  void Purchase();

  void AddCompleteNum(int num);

  static std::string GetKey(bool isFree, int index);
  bool IsRecive(bool isFree, int index) const;
  void Recive(bool isFree, int index);
  void ReciveFree(int index);
  void RecivePass(int index);
  /// The cells that can be claimed and are not yet: the number on the pass's badge.
  int GetReciveCount() const;
  /// "14d 23h", "05h 07m 09s", or the word for the end.
  std::string GetTimer() const;

  /// The first opening of a season shows its start first.
  void OpenPop();
  /// The season's title, raised once "SeasonPassStart" has opened on the first opening of a season, for it to show.
  static Signal<const std::string&>& OnFirstOpen();
  void UpdatePreViewKeyCount();

  bool IsPurchase = false;
  /// Claim keys, "f_3" or "p_3", each once.
  std::vector<std::string> ReciveData;
  DateTime StartTime;
  DateTime EndTime;
  bool NonOpen = true;
  bool IsEnd = false;
  std::string PassNameKey = "vesk_pass";
  int ProgressCount = 0;
  int KeyCount = 0;
  /// The reached level, from 0.
  int RewardCount = 0;
  int KeyCountAll = 0;
  int PreViewKeyCount = 0;
  int PreViewRewardCount = 0;
  /// A premium pass that came after its season, which the next season's start keeps.
  bool IsPurchaseForNext = false;

  Signal<> OnOpen;
  Signal<> OnGetKey;
  /// The level for a free cell, and 100 more for a premium one.
  Signal<int> OnRecive;

 private:
  bool HasOnlyClaimsOfReachedLevels() const;
};

class ModelSeasonPass : public SaveModel<SeasonPassData> {
 public:
  static constexpr char SaveKey[] = "SEASON_PASS";
  static constexpr char SEASON_PASS_START[] = "SEASON_PASS_START";
  static constexpr char SEASON_PASS_FINISH[] = "SEASON_PASS_FINISH";
  static constexpr char SEASON_PASS_RECIVE[] = "SEASON_PASS_RECIVE";
  static constexpr char SEASON_PASS_PURCHASED[] = "SEASON_PASS_PURCHASED";

  ModelSeasonPass() : SaveModel(SaveKey) {}

  static const std::vector<SeasonPassRewardData>& GetRewardDataList();
  /// For 0 <= `index` < `GetDataCount()`.
  static const SeasonPassRewardData& GetRewardData(int index);
  static int GetDataCount();
  static const ItemDataList& GetItemDataList();

  static void SendEvent(const std::string& eventName, EventParams parameters = {});
};

}  // namespace vesk
