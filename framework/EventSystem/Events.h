/// The typed records of the named event bus.
#pragma once

#include <string>

#include "framework/EventSystem/IEvent.h"
#include "framework/EventSystem/Name.h"

namespace vesk::Ev::Events {

// Gives each event a record type that pairs a bus name with typed fields. A caller fills the
// fields and calls the inherited TriggerEvent, which hands the record by reference to the
// listeners of its EventName. ToDic offers the same values by key to code that does not know the
// type, building a new map from the current fields at each call. Keys are matched exactly, so
// their case matters: screenName, but Count.
struct MoveScreen final : IEvent {
  static constexpr char SCREEN_NAME[] = "screenName";

  std::string_view EventName() const override { return Name::MOVE_SCREEN; }
  EventParams ToDic() const override { return {{SCREEN_NAME, ScreenName}}; }

  std::string ScreenName;
};

struct TabSwitch final : IEvent {
  static constexpr char TAB_INDEX[] = "tabIndex";

  std::string_view EventName() const override { return Name::TAB_SWITCH; }
  EventParams ToDic() const override { return {{TAB_INDEX, TabIndex}}; }

  // A caller that leaves this unset announces index 0.
  int TabIndex = 0;
};

struct PopUpOpen final : IEvent {
  // PopUpClose uses the same key text, so one reader can serve both records and tell them apart by
  // EventName.
  static constexpr char POPUP_NAME[] = "popupName";

  std::string_view EventName() const override { return Name::POPUP_OPEN; }
  EventParams ToDic() const override { return {{POPUP_NAME, PopUpName}}; }

  std::string PopUpName;
};

struct PopUpClose final : IEvent {
  static constexpr char POPUP_NAME[] = "popupName";

  std::string_view EventName() const override { return Name::POPUP_CLOSE; }
  EventParams ToDic() const override { return {{POPUP_NAME, PopUpName}}; }

  std::string PopUpName;
};

struct DrawGearGacha final : IEvent {
  std::string_view EventName() const override { return Name::DRAW_GEAR_GACHA; }
  // The count is stored as the int alternative of EventValue, so a reader must ask for an int and
  // not a double.
  EventParams ToDic() const override { return {{"Count", Count}}; }

  int Count = 0;
};

struct RuneLevelUp final : IEvent {
  std::string_view EventName() const override { return Name::RUNE_LVUP; }
  EventParams ToDic() const override { return {{"Id", Id}, {"Level", Level}}; }

  int Id = 0;
  int Level = 0;
};

struct CompleteCustomReward final : IEvent {
  static constexpr char REWARD_NAME[] = "rewardName";
  static constexpr char KIND[] = "kind";

  std::string_view EventName() const override { return Name::COMPLELETE_CUSTOM_REWARD; }
  // The map holds copies of both texts, so it stays valid after the record is gone.
  EventParams ToDic() const override { return {{REWARD_NAME, RewardName}, {KIND, Kind}}; }

  std::string RewardName;
  std::string Kind;
};

// Inherits the empty ToDic, so the name is the whole message.
struct ReturnToLobby final : IEvent {
  std::string_view EventName() const override { return Name::RETURN_TO_LOBBY; }
};

struct ClaimCompleteReward final : IEvent {
  std::string_view EventName() const override { return Name::CLAIM_COMPLETE_REWARD; }
  EventParams ToDic() const override { return {{"Level", Level}, {"Index", Index}}; }

  int Level = 0;
  int Index = 0;
};

// It has the same shape as DrawGearGacha but travels under another name, so listeners to one do
// not hear the other.
struct DrawCardGacha final : IEvent {
  std::string_view EventName() const override { return Name::DRAW_CARD_GACHA; }
  EventParams ToDic() const override { return {{"Count", Count}}; }

  int Count = 0;
};

struct ResourceEnter final : IEvent {
  std::string_view EventName() const override { return Name::RESOURCE_ENTER; }
  // The amount is held as a double, unlike the int values of the other records, so std::get<int>
  // on it would throw.
  EventParams ToDic() const override { return {{"ResourceKey", ResourceKey}, {"Amount", Amount}}; }

  std::string ResourceKey;
  double Amount = 0;
};

}  // namespace vesk::Ev::Events
