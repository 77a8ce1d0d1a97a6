/// The tags that tell the two sides' units, bullets and castles apart.
#pragma once

namespace vesk {

inline constexpr char kPlayerTeam[] = "Team1";
inline constexpr char kEnemyTeam[] = "Team2";

}  // namespace vesk
