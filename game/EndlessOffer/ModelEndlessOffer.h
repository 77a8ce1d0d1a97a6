/// The endless offer's state: which cycle of 130 hours it is in (96 open, 34 closed), how many steps of the cycle are
/// taken, and when its pop-up may come by itself.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/Models/ScriptableModelBase.h"
#include "framework/Events/EventParams.h"

namespace vesk {

class EndlessOfferDataList;
class ItemDataList;
struct EndlessOfferRewardData;

class ModelEndlessOffer : public ScriptableSavableModelBase {
 public:
  static constexpr char SaveKey[] = "ENDLESS_OFFER_RECEIVE_COUNT";
  static constexpr char EndTimeSaveKey[] = "ENDLESS_OFFER_END_TIME";
  static constexpr char LastCountSaveKey[] = "ENDLESS_OFFER_LAST_COUNT";
  static constexpr char LastOpenTimeSaveKey[] = "ENDLESS_OFFER_LAST_OPEN_TIME";
  static constexpr char InitTimeSaveKey[] = "ENDLESS_OFFER_INIT_TIME";
  static constexpr char ENDLESS_OFFER_START[] = "ENDLESS_OFFER_START";
  static constexpr char ENDLESS_OFFER_FINISH[] = "ENDLESS_OFFER_FINISH";
  static constexpr char ENDLESS_OFFER_RECIVE[] = "ENDLESS_OFFER_RECIVE";
  static constexpr double kCycleHours = 130;
  static constexpr double kOpenHours = 96;
  /// A step a second through the hours that a cycle is open. The count stops here; one below nought or past it is
  /// damage.
  static constexpr int kMostSteps = static_cast<int>(kOpenHours) * 3600;
  /// More than the calendar holds either way from any start: a clock set back before the start gives cycles below
  /// nought.
  static constexpr int kMostCycles = 1'000'000;

  void Describe(Fields& f) override;

  bool LoadFirst() const override { return true; }
  void Load() override;
  void Save() override;
  void CloudCheck() override;
  void CloudLoad() override;
  void CloudSave() override;

  int ReciveCnt();
  DateTime EndTime();

  /// From the story that the classic mode has reached, whatever mode is played.
  bool IsUnlock() const;
  /// Open now. Moves to the next period first where the last one has ended.
  bool IsEnable();
  bool IsStart();
  void UpdateTime();
  void StartEndlessOffer() { UpdateTime(); }
  /// One more step of this cycle taken; the count is saved at once.
  void AddReciveCnt();

  static void SendEvent(const std::string& eventName, EventParams parameters = {});
  void OpenPop();

  const EndlessOfferDataList& GetRewardDataList() const { return *_endlessOfferDataList; }
  /// The step at a place of the ladder, which repeats its later steps past its end.
  const EndlessOfferRewardData& GetRewardData(int index) const;
  static int FiltterIndex(int index, int count);
  const ItemDataList& GetItemDataList() const { return *_itemDataList; }

  /// Whether the offer's button calls for a look.
  bool IsBatch();
  void AddCompleteNum();
  bool IsFourceOpen();
  void FourceOpenPop();
  std::string GetTimer();
  /// At the end of a period: says so, and moves to the next.
  void CheckFinish();

  bool IsCloseTime() const { return isCloseTime; }

 private:
  static bool IsStepCount(int count);
  static bool IsCycle(int cycle);

  int reciveCnt = -1;
  DateTime endTime = DateTime::MinValue();
  int lastCount = -1;
  DateTime lastOpenTime = DateTime::MinValue();
  DateTime initStartTime = DateTime::MinValue();
  bool isCloseTime = false;
  int playCount = 0;
  int checkPlayCount = 3;
  Ref<EndlessOfferDataList> _endlessOfferDataList;
  Ref<ItemDataList> _itemDataList;
};

}  // namespace vesk
