/// The fixed names of the named event bus.
#pragma once

namespace vesk::Ev::Events::Name {

// Defines the texts that serve as keys in the EventManager's dictionary. A trigger reaches a
// listener only where both texts are equal, so changing one here cuts off any asset that lists the
// old text in HandleEventNames. The arrays are inline, so all sources that include them share one
// definition.
inline constexpr char READY[] = "GAME_READY";
inline constexpr char START[] = "GAME_START";
inline constexpr char COMPLETE[] = "GAME_COMPLETE";
inline constexpr char PAUSE[] = "GAME_PAUSE";
inline constexpr char RESUME[] = "GAME_RESUME";
inline constexpr char RETRY[] = "GAME_RETRY";
inline constexpr char REVIVE[] = "GAME_REVIVE";
inline constexpr char RETIRE[] = "GAME_RETIRE";
// Names are compared whole, so this is unrelated to GAME_COMPLETE, and a listener to one does not
// hear the other.
inline constexpr char COMPLETE_INTER[] = "COMPLETE_INTER";
inline constexpr char COMPLETE_REWARD[] = "COMPLETE_REWARD";
inline constexpr char MOVE_SCREEN[] = "MOVE_SCREEN";
inline constexpr char TAB_SWITCH[] = "TAB_SWITCH";
inline constexpr char SHOP_BUY[] = "SHOP_BUY";
// The identifier and the text are spelled differently. Only the text reaches the bus, so an asset
// must list COMPLETE_CUSTOM_REWARD.
inline constexpr char COMPLELETE_CUSTOM_REWARD[] = "COMPLETE_CUSTOM_REWARD";
inline constexpr char RETURN_TO_LOBBY[] = "RETURN_TO_LOBBY";
inline constexpr char POPUP_OPEN[] = "POPUP_OPEN";
inline constexpr char POPUP_CLOSE[] = "POPUP_CLOSE";
inline constexpr char TECHNOLOGY_LVUP[] = "TECHNOLOGY_LVUP";
inline constexpr char DRAW_GEAR_GACHA[] = "DRAW_GEAR_GACHA";
inline constexpr char GEAR_EQUIPMENT[] = "GEAR_EQUIPMENT";
inline constexpr char RUNE_LVUP[] = "RUNE_LVUP";
inline constexpr char GEAR_SYNTHESIS[] = "GEAR_SYNTHESIS";
inline constexpr char GEAR_LVUP[] = "GEAR_LVUP";
inline constexpr char CLAIM_COMPLETE_REWARD[] = "CLAIM_COMPLETE_REWARD";
// Any name triggered without a record of its own arrives as a DefaultEvent, whose ToDic is empty.
inline constexpr char UPDATE_DAILY_MISSION[] = "UPDATE_DAILY_MISSION";
inline constexpr char UNLOCK_DAILY_MISSION[] = "UNLOCK_DAILY_MISSION";
inline constexpr char COMPLETE_DAILY_MISSION[] = "COMPLETE_DAILY_MISSION";
inline constexpr char CLAIM_DAILY_MISSION_REWARD[] = "CLAIM_DAILY_MISSION_REWARD";
inline constexpr char DRAW_CARD_GACHA[] = "DRAW_CARD_GACHA";
inline constexpr char NOT_ENOUGH_RESOURCE[] = "NOT_ENOUGH_RESOURCE";
inline constexpr char RESOURCE_ENTER[] = "RESOURCE_ENTER";

}  // namespace vesk::Ev::Events::Name
