/// The names of the analytics user properties, and of the parameters of their events.
#pragma once

namespace vesk::UserPropertyKey {

// The text is what the analytics service knows a property by, so changing one starts a new
// property and leaves the old one behind. The constants can be renamed freely.
inline constexpr char START_COUNT[] = "start_count";
inline constexpr char COMPLETE_COUNT[] = "complete_count";
inline constexpr char GAME_OVER_COUNT[] = "game_over_count";
inline constexpr char RETRY_COUNT[] = "retry_count";
inline constexpr char REVIVE_COUNT[] = "revive_count";
// Sent only as a prefix: `UserPropertyApplier` adds an underscore and the item's name.
inline constexpr char USED_ITEM_COUNT[] = "used_item_count";
// Holds the amount spent, not how often.
inline constexpr char USED_CURRENCY_IN_GAME[] = "used_currency_in_game";
inline constexpr char LEVEL_MAX[] = "level_max";
inline constexpr char SESSIONS[] = "sessions";
inline constexpr char DAYS[] = "days";
inline constexpr char SEGMENT_ID[] = "segment_id";
inline constexpr char INTERS[] = "inters";
inline constexpr char INTERS_FIRST_SESSION[] = "inters_first_session";
inline constexpr char REWARDS[] = "rewards";
inline constexpr char REWARDS_FIRST_SESSION[] = "rewards_first_session";
// The texts of this group are shorter than their constants, as in `comp_first_session`, so they
// can't be worked out from the names.
inline constexpr char START_COUNT_FIRST_SESSION[] = "start_first_session";
inline constexpr char COMPLETES_COUNT_FIRST_SESSION[] = "comp_first_session";
inline constexpr char GAMEOVER_COUNT_FIRST_SESSION[] = "over_first_session";
inline constexpr char RETRY_COUNT_FIRST_SESSION[] = "retry_first_session";
inline constexpr char REVIVE_COUNT_FIRST_SESSION[] = "revive_first_session";
inline constexpr char PLATFORM[] = "platform";
inline constexpr char COUNTRY[] = "country";
// Whole seconds since 1970, sent once, in the first session.
inline constexpr char FIRST_OPEN_TIME[] = "first_open_time";
inline constexpr char USER_LTV[] = "user_ltv";
// The running sum of ad revenue, sent anew with each payment.
inline constexpr char USER_LTV_IAA[] = "user_ltv_iaa";

inline constexpr char PARAM_MODE_NAME[] = "mode_name";
inline constexpr char PARAM_MODE_INTER_COUNT[] = "mode_inter_count";
inline constexpr char PARAM_REWARD_NAME[] = "reward_name";
inline constexpr char PARAM_SPECIFIC_REWARD_COUNT[] = "specific_reward_count";

}  // namespace vesk::UserPropertyKey
