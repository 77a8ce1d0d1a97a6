/*
 * Reads the timed events, turns a running index into a place in the rotation, and checks the
 * events against the medals. An event is known by its position in `EventInfos`, and its medal's
 * key is built from that position. Reordering the list therefore changes both the rotation and the
 * medal that belongs to each event.
 */
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"

#include <algorithm>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "game/Scripts/MasterDatas/Modes/MedalListInfo.h"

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

CurrencyKindDouble EventMissionInfo::RewardCurrency() const {
  // Any type other than `Potion` is paid in gems.
  return RewardType == EventMissionRewardType::Potion ? CurrencyKindDouble::Potion : CurrencyKindDouble::Gem;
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
  // The story is held by value inside the event, so its check is called from here.
  for (const EventInfo& event : EventInfos) event.StoryInfo.CheckFrame(check);
  // A finished event gives the medal of its place, which a save that the medals lack would take for damage.
  for (const auto& asset : Assets::Get().All()) {
    const auto* medals = dynamic_cast<const MedalListInfo*>(asset.get());
    if (!medals) continue;
    // Three events need the keys `event_0`, `event_1` and `event_2`. Further medals are allowed.
    for (std::size_t place = 0; place < EventInfos.size(); ++place) {
      const std::string key = "event_" + std::to_string(place);
      check.Require(std::ranges::any_of(medals->List, [&key](const MedalData& medal) { return medal.SaveKey == key; }),
                    GetSource(), "the medals have none for event " + std::to_string(place));
    }
  }
}

// With 3 events, index 7 gives 1 and index -2 gives 0. An empty list returns the index as it is,
// since a remainder by 0 is undefined; `GetEventInfo` then throws from `at`.
int EventListInfo::GetEventIndex(int index) const {
  if (index < 0) return 0;
  return EventInfos.empty() ? index : index % static_cast<int>(EventInfos.size());
}

}  // namespace vesk
