/// The daily missions of the classic mode: a pattern of missions a day, worked through one by one, each paying gems.
#pragma once

#include "framework/Architecture/SingletonBehaviour.h"
#include "game/Scripts/Models/Progress/ModelMode.h"

namespace vesk {

class Button;
class GameEventDouble;
class GameEventInt;
class GameEventListenerDouble;
class GameEventListenerRewardCustom;
class GameEventListenerSoldier;
class MissionType;
class MissionRow;
class Soldier;
struct GameEvent;
struct MissionData;

class MissionManager : public SingletonBehaviour<MissionManager> {
 public:
  void Describe(Fields& f) override;

  /// Redraws the row from the saved progress, as after a restore.
  void UpdateMissionView();
  void OnClaimMissionRewardButtonClicked();

 private:
  void Started() override;
  void Init();
  void DailyUpdate();
  void SetStep();
  void ViewStep();
  void OnUnlockEvent(const GameEvent& gameEvent);
  void OnProgress(double amount);
  void OnRankUp();
  void OnModeChanged(ModeWQ mode);
  void OnKilled(const Ref<Soldier>& soldier);
  void OnSpawned(const Ref<Soldier>& soldier);
  void ShowRow(bool isShown);
  bool HasMissionLeft() const;
  const MissionData& CurrentMission() const;
  /// The coin mission's target grows with the deck's rank, as coins do.
  double Target() const;

  Ref<GameEventListenerSoldier> _killSoldierEventListener;
  Ref<GameEventListenerSoldier> _generateSoldierListener;
  Ref<GameEventListenerRewardCustom> _rewardedAdListener;
  Ref<GameEventDouble> _killSoldierEvent;
  Ref<GameEventDouble> _killSoldier0Event;
  Ref<GameEventDouble> _killSoldier1Event;
  Ref<GameEventDouble> _killSoldier2Event;
  Ref<GameEventDouble> _generateSoldierEvent;
  Ref<GameEventDouble> _generateSoldier0Event;
  Ref<GameEventDouble> _generateSoldier1Event;
  Ref<GameEventDouble> _generateSoldier2Event;
  Ref<GameEventDouble> _claimGemEvent;
  Ref<GameEventDouble> _rewardedAdEvent;
  Ref<GameEventInt> _clearMissionEvent;
  Ref<MissionRow> _missionView;
  Ref<Button> _claimMiissionRewardButton;
  Ref<MissionType> _missionTypeAd;
  Ref<MissionType> _missionTypeCoin;
  /// Made for the current mission, on its type's channel.
  Ref<GameEventListenerDouble> _eventListener;
  bool _isClaimBound = false;
};

}  // namespace vesk
