/// Answers every question that depends on the play mode: whose story, deck and coins are being played. It also keeps
/// the calendar of races and events, the race's simulated field and its rewards, and the event's missions and boosts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/TimeSpan.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "framework/Architecture/SingletonBehaviour.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/PlayMode/EventMissionListItemViewData.h"
#include "game/Scripts/PlayMode/RaceMemberProgress.h"

namespace vesk {

class GameEventDouble;
class IntValueScriptable;
class PackDefinition;
struct EventBoostData;
struct EventInfo;
struct RaceMemberInfo;
struct RaceMemberList;
struct StoryInfo;
class TimedModeProgress;

/// Where the calendar stands in its cycle of hours.
enum class CalendarState { RaceOpen = 0, RaceCoolDown = 1, EventOpen = 2, EventCoolDown = 3 };

class PlayModeManager : public SingletonBehaviour<PlayModeManager> {
 public:
  void Describe(Fields& f) override;

  // The mode lives in `ModelMode`, so the questions need no instance.

  static ModeWQ GetPlayMode() { return CurrentPlayMode(); }

  static LevelOfStageData& GetLevelOfStageData(ModeWQ mode = GetPlayMode());
  static PlayerDeckData& GetPlayerDeckData(ModeWQ mode = GetPlayMode());

  /// An event has one story of its own, which it gives for any index. The other modes' stories repeat without end.
  static const StoryInfo& GetStoryInfo();
  static const StoryInfo& GetStoryInfo(int index);
  static bool HasStory(int index);

  static CurrencyKindDouble GetCurrencyKindDouble();
  static double GetCash();

  /// Raises `OnModeChanged` even if the mode stays the same. It neither joins nor leaves a race or event.
  void SetPlayMode(ModeWQ mode);
  /// Does nothing in the classic mode.
  void BackToClassic();

  // The calendar. One cycle of hours repeats for ever from the first activation: race, pause, event, pause. The state
  // follows the whole hours on the clock; the windows saved in the two records say when a race or event really runs.

  /// Empties the field, rebuilds it for a joined race, and starts answering the ticker.
  void Init();

  static CalendarState CurrentEventState();
  /// In the race's or the event's hours, which is when either can be joined.
  static bool IsRaceOrEventOpen();
  static bool IsActivatedEvent();
  /// Only the first call changes anything.
  static void ActivateEvent();
  /// Plans the current or next race and event from where the cycle stands now.
  static void SetEventTime();
  /// Joins what the calendar's hours open, and says which mode that is. A window that could not be true is joined by
  /// nobody.
  ModeWQ JoinNext();
  static TimeSpan GetTimeUntilNextEventChange();
  /// The race's in its window and the pause after, the event's in the pause before it and its window.
  static TimeSpan LeftTimeToEndLatestEvent();
  static TimeSpan LeftTimeToStartNextEvent();
  static std::string LatestTitle();
  Sprite GetLatestIcon() const;
  Sprite GetLatestIconOutline() const;
  static bool IsRaceFinished();
  static bool IsEventFinished();
  static bool IsRaceOutTime();
  /// False for a window whose end comes before its start, or whose times lie more than a cycle ahead; such a window
  /// is never joined, and is logged once.
  static bool IsSoundWindow(const TimedModeProgress& record);

  // The race.

  static bool IsJoinedRace();
  /// The race mode is still on while its race has been left, until the classic story is set up: the battle on offer is
  /// one of a race that has ended, and must not start.
  static bool IsInEndedRace();
  void JoinRace();
  /// Recomputes every rival for this moment and sorts the field, best first.
  void UpdateOnlineStates();
  const std::vector<RaceMemberProgress>& RaceMemberProgresses() const { return _raceMemberProgresses; }
  /// The player's place in the field as it stands, from 0; -1 when the field has no entry for the player.
  int GetSelfRankIndex() const;
  int GetMeRankIndex() const { return GetSelfRankIndex(); }
  /// The place that the player would have at `at`, against the rivals alone; -1 outside the joined race's window.
  static int GetSelfRankIndex(DateTime at);
  /// One row for each place of the field.
  std::vector<RaceRankingListItemViewData> GetRankingRows() const;
  static const std::vector<double>& GetRaceRewards();
  /// 0 for a place without a reward, a negative place among them.
  static double GetRaceRankReward(int rankIndex);
  /// Pays the place's reward and medal, once, and leaves the race; then plans the next windows.
  void EndRace(int rankIndex);

  static std::string GetPlayerName();
  /// Refuses a name that is empty or only spaces, and says why in `refusal`.
  static bool SetPlayerName(const std::string& name, std::string* refusal = nullptr);

  static std::vector<int> GetOnlineMemberIndexList(const std::vector<RaceMemberList>& groups);
  static RaceMemberProgress GetRaceMemberProgress(const std::string& name, bool isOnline, const RaceMemberInfo& member,
                                                  DateTime start, DateTime end, DateTime now);
  static RaceMemberProgress GetRaceSelfProgress();

  // The event.

  static const EventInfo& GetEventInfo();
  static bool IsJoinedEvent();
  static void JoinEvent();
  /// Moves the rotation on, leaves a joined event (and its mode), and plans the next windows.
  void EndEvent();
  static void ClaimEventReward(int index);
  static bool IsClaimedEventReward(int index);
  static bool IsActivatedBoost(int id);
  /// The owned boosts, in the table's order.
  static std::vector<const EventBoostData*> GetPurchasableBoosts();
  static const EventBoostData* GetEventBoostByIAP(IAPItemConsumableKind kind);
  static float GetEventBoostProductionSpeedUpRate();
  static float GetEventBoostCoinAddRate();
  /// One row for each mission of the current event, in the table's order.
  static std::vector<EventMissionListItemViewData> GetMissionRows();

  Signal<ModeWQ> OnModeChanged;
  /// With the final field of a joined race.
  Signal<const std::vector<RaceMemberProgress>&> OnRaceFinish;
  /// Every tick of the ticker, twice a second.
  Signal<> OnTimeUpdated;

 private:
  void Started() override;
  void Destroyed() override;
  void OnTick(const IntValueScriptable& id);
  void OnPackDelivered(const PackDefinition& pack);

  Ref<IntValueScriptable> _timeTickerID;
  Ref<GameEventDouble> _ClaimResultReward;
  Ref<GameEventDouble> _ClaimEventIAPPotion;
  Sprite _raceIcon;
  Sprite _raceIconOutline;
  std::vector<RaceMemberProgress> _raceMemberProgresses;
  TimeSpan _raceEventUpdateTimeFromHour = TimeSpan::FromHours(1);
  bool _isTicking = false;
};

}  // namespace vesk
