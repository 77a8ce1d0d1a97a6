/// Lives that limit play and come back with time. A game that wants them adds this model to one of its lists.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

struct LifeSaveData {
  void Describe(Fields& f);

  DateTime StartedRecoveringFrom;
  int RemainingLife = 0;
};

/// A life that another player has sent.
struct ReceivedLifeData {
  bool operator==(const ReceivedLifeData&) const = default;

  std::string ID;
  std::string SenderID;
  std::string SenderName;
};

enum class NetworkAccessState { NotAccess = 0, Accessing = 1 };

/// Only the count and the start of the recovery are saved.
class ModelLifeState : public SaveModel<LifeSaveData> {
 public:
  ModelLifeState() : SaveModel("LIFE_STATE") {}

  int RemainingLife() const { return Data.RemainingLife; }
  void SetRemainingLife(int count) { Data.RemainingLife = count; }
  DateTime StartedRecoveringFrom() const { return Data.StartedRecoveringFrom; }
  void SetStartedRecoveringFrom(DateTime start) { Data.StartedRecoveringFrom = start; }
  /// Seconds until the next life.
  float RemainingRecoveringTime() const;

  /// Unlike `TrySpend`, it ignores `IsInfinity`.
  bool CanSpend(int count) const { return Data.RemainingLife >= count; }
  bool TrySpend(int count);

  /// Gives a life for each whole period that has passed. A clock set back takes none away.
  void UpdateLifeRecoveringState();
  /// May go above `MaxCount`.
  void RecoveryLife(int add);

  void InitReceivedLifes(std::vector<ReceivedLifeData> lifes);
  void AddReceivedLife(ReceivedLifeData life);
  /// These two only mark a request as begun and as given up.
  void TryUseReceivedLife() { SetAccessState(NetworkAccessState::Accessing); }
  void CancelUsingReceivedLife() { SetAccessState(NetworkAccessState::NotAccess); }
  /// False while no life is missing, and for one that is not in the list.
  bool UseReceivedLife(const std::string& id);
  bool UseReceivedLife(ReceivedLifeData life);

  void Load() override;
  void CloudLoad() override;

  float RecoveringDuration = 1800;  ///< Seconds a life.
  int MaxCount = 5;
  bool IsInfinity = false;
  bool IsRecovering = false;
  std::vector<ReceivedLifeData> ReceivedLifes;
  NetworkAccessState UseReceivedLifeAccessState = NetworkAccessState::NotAccess;

  /// With the new count.
  Signal<int> OnLifeUp;
  Signal<int> OnLifeDown;
  Signal<float> OnUpdatedRemainingTime;
  Signal<const std::vector<ReceivedLifeData>&> OnLifeListInited;
  Signal<const ReceivedLifeData&> OnLifeUsed;
  Signal<const ReceivedLifeData&> OnLifeReceived;
  Signal<NetworkAccessState> OnUseReceivedLifeAccessStateChanged;

 private:
  bool IsFull() const { return Data.RemainingLife >= MaxCount; }
  double SecondsRecovering() const;
  void SetAccessState(NetworkAccessState state);
};

}  // namespace vesk
