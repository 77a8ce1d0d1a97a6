/// The names of the events raised on `GameEvents::OnEvent`.
#pragma once

namespace vesk::EventKind {

// Defines texts for the Name field of a GameEvent. They form a separate set from the bus names:
// some texts agree, such as GAME_START, but READY stands for READY here and for GAME_READY there,
// so the constants of the two namespaces are not interchangeable.
inline constexpr char READY[] = "READY";
inline constexpr char START[] = "GAME_START";
inline constexpr char GAME_OVER[] = "GAME_OVER";
inline constexpr char COMPLETE[] = "GAME_COMPLETE";
inline constexpr char COMPLETE_INTER[] = "COMPLETE_INTER";
inline constexpr char RETRY[] = "GAME_RETRY";
inline constexpr char REVIVE[] = "GAME_REVIVE";
inline constexpr char RETIRE[] = "GAME_RETIRE";
inline constexpr char SKIP_ON_READY[] = "SKIP_ON_READY";
inline constexpr char SKIP_ON_REWARD[] = "SKIP_ON_REWARD";
inline constexpr char NEXT[] = "NEXT";
inline constexpr char DAILY_RACE_ACCEPT[] = "DAILY_RACE_ACCEPT";
inline constexpr char DAILY_RACE_DENY[] = "DAILY_RACE_DENY";
inline constexpr char DAILY_RACE_END[] = "DAILY_RACE_END";
inline constexpr char CHALLENGE_UNLOCK[] = "CHALLENGE_UNLOCK";
inline constexpr char SKIN_SHOP_OPEN[] = "SKIN_SHOP_OPEN";
inline constexpr char SKIN_GET[] = "SKIN_GET";
inline constexpr char DAILY_MISSION_OPEN[] = "DAILY_MISSION_OPEN";
// The bus has COMPLETE_DAILY_MISSION, with the words in another order, so neither text matches the
// other.
inline constexpr char DAILY_MISSION_COMPLETE[] = "DAILY_MISSION_COMPLETE";
inline constexpr char DAILY_MISSION_REWARD[] = "DAILY_MISSION_REWARD";
inline constexpr char SPAWN_SOLDIER[] = "SPAWN_SOLDIER";
// The text differs from the identifier, so code that compares with a literal must use END_RESULT.
inline constexpr char CLOSE_RESULT[] = "END_RESULT";

}  // namespace vesk::EventKind
