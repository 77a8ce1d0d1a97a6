/// The timed events, in the order in which they come round, each with a story and missions of its own.
#pragma once

#include <string>
#include <vector>

#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"

namespace vesk {

enum class EventMissionType { WinBattle = 0, UnlockSoldier = 1 };
enum class EventMissionRewardType { Gem = 0, Potion = 1 };

EnumNames NamesOf(EventMissionType);
EnumNames NamesOf(EventMissionRewardType);

struct EventMissionInfo {
  void Describe(Fields& f);

  EventMissionType Type{};
  int TargetValue1 = 0;
  int TargetValue2 = 0;
  EventMissionRewardType RewardType{};
  int RewardValue = 0;

  CurrencyKindDouble RewardCurrency() const;
};

struct EventInfo {
  void Describe(Fields& f);

  std::string Name;
  TextKey NameKey;
  Sprite Icon;
  Sprite IconOutline;
  Sprite CashIcon;
  Sprite ProductIcon;
  vesk::StoryInfo StoryInfo;
  std::vector<EventMissionInfo> Missions;
};

class EventListInfo : public Asset {
 public:
  void Describe(Fields& f) override { f("EventInfos", EventInfos); }
  void Check(ContentCheck& check) override;

  /// The place in the rotation. A negative index counts as 0.
  int GetEventIndex(int index) const;
  const EventInfo& GetEventInfo(int index) const {
    return EventInfos.at(static_cast<std::size_t>(GetEventIndex(index)));
  }

  std::vector<EventInfo> EventInfos;
};

}  // namespace vesk
