#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"

#include "engine/assets/ContentCheck.h"

namespace vesk {

EnumNames NamesOf(EventMissionType) {
  return {{"WinBattle", EventMissionType::WinBattle}, {"UnlockSoldier", EventMissionType::UnlockSoldier}};
}

EnumNames NamesOf(EventMissionRewardType) {
  return {{"Gem", EventMissionRewardType::Gem}, {"Potion", EventMissionRewardType::Potion}};
}

void EventMissionInfo::Describe(Fields& f) {
  f.Required("Type", Type);
  f("TargetValue1", TargetValue1);
  f("TargetValue2", TargetValue2);
  f.Required("RewardType", RewardType);
  f("RewardValue", RewardValue);
  f.Check(RewardValue > 0, "a mission needs a reward");
}

void EventInfo::Describe(Fields& f) {
  f("Name", Name);
  f.Required("NameKey", NameKey);
  f.Required("Icon", Icon);
  f.Required("IconOutline", IconOutline);
  f.Required("CashIcon", CashIcon);
  f.Required("ProductIcon", ProductIcon);
  f.Required("StoryInfo", StoryInfo);
  f("Missions", Missions);
}

void EventListInfo::Check(ContentCheck& check) {
  for (const EventInfo& event : EventInfos) event.StoryInfo.CheckFrame(check);
}

int EventListInfo::GetEventIndex(int index) const {
  if (index < 0) return 0;
  return EventInfos.empty() ? index : index % static_cast<int>(EventInfos.size());
}

}  // namespace vesk
