/// Turns the game's own progress into analytics events: card and skill draws, dungeon and battle outcomes, deck
/// rank-ups and upgrades in the classic and race modes, the end of a race, the season pass, soldier unlocks, runes,
/// custom rewards, daily missions and ad buttons that paid without an ad. A feature adds its event with one `Send`.
#pragma once

#include <string>
#include <vector>

#include "analytics/EventTracking.h"
#include "framework/Architecture/SingletonBehaviour.h"
#include "game/Scripts/Models/Progress/ModelMode.h"

namespace vesk {

class GameEventListenerDungeonData;
class GameEventListener_;
class GameEventListenerInt;
class GameEventListenerRewardCustom;
struct DungeonData;
struct RewardCustomData;
struct RaceMemberProgress;
struct VOID;

class EventSenderWQ : public SingletonBehaviour<EventSenderWQ> {
 public:
  static constexpr char EVENT_RANK_UP[] = "rank_up";
  static constexpr char EVENT_UPGRADE_DECK[] = "upgrade_deck";
  static constexpr char EVENT_RACE_FINISH[] = "race_finish";

  /// With it the main service also hears the event under its name and the mode, and under its name, the mode, the
  /// story and the rank, each when the parameters hold those keys.
  static const EventNameVariants& PlayerProgress();

  /// The custom event to the second and third services, then the main one's under `mainName`.
  static void Send(const std::string& customName, const std::string& mainName, const EventParams& parameters,
                   const EventNameVariants& variants = {});
  static void Send(const std::string& name, const EventParams& parameters, const EventNameVariants& variants = {}) {
    Send(name, name, parameters, variants);
  }

  /// "Classic", "Race" or "Event".
  static std::string ModeName(ModeWQ mode);
  /// The mode, story, rank and stage being played.
  static EventParams CurrentProgress();

  void Describe(Fields& f) override;

 private:
  void Started() override;

  void OnRankUp();
  void OnLvOfCastleHPUp();
  void OnLvOfEnergyChargeSpeedUp();
  void OnRaceRankUp();
  void OnRaceLvOfCastleHPUp();
  void OnRaceLvOfEnergyChargeSpeedUp();
  void OnRaceFinish(const std::vector<RaceMemberProgress>& field);
  void OnSeasonPassGetKey();
  void OnSeasonPassRecive(int cell);
  void OnGacha(const char* type);
  void OnStartDungeon(const DungeonData& dungeon) { Send("start_dungeon", DungeonParams(dungeon), DungeonVariants()); }
  void OnLoseDungeon(const DungeonData& dungeon) { Send("lose_dungeon", DungeonParams(dungeon), DungeonVariants()); }
  void OnWinDungeon(const DungeonData& dungeon) { Send("win_dungeon", DungeonParams(dungeon), DungeonVariants()); }
  static EventParams DungeonParams(const DungeonData& dungeon);
  static const EventNameVariants& DungeonVariants();
  void OnTimelineChanged();
  void OnStartBattle() { Send("start_battle", CurrentProgress(), PlayerProgress()); }
  void OnWinBattle() { Send("win_battle", CurrentProgress(), PlayerProgress()); }
  void OnLoseBattle() { Send("lose_battle", CurrentProgress(), PlayerProgress()); }
  void OnRetireBattle() { Send("retire_battle", CurrentProgress(), PlayerProgress()); }
  void OnTutorialComplete();
  void OnRewardedCustom(const RewardCustomData& reward);
  void OnUnlockSoldier(ModeWQ mode, int index);
  void OnAdFreeBtn(const std::string& type);
  void OnClearMission(int dailyCount);

  Ref<GameEventListenerDungeonData> _onStartDungeon;
  Ref<GameEventListenerDungeonData> _onLoseDungeon;
  Ref<GameEventListenerDungeonData> _onWinDungeon;
  Ref<GameEventListener_> _onStartBattle;
  Ref<GameEventListener_> _onWinBattle;
  Ref<GameEventListener_> _onLoseBattle;
  Ref<GameEventListener_> _onRetireBattle;
  Ref<GameEventListener_> _onTutorialComplete;
  Ref<GameEventListenerRewardCustom> _onRewardedCustom;
  Ref<GameEventListenerInt> _onClearMission;
};

}  // namespace vesk
