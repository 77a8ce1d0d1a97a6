#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/LoginReward/LoginRewards.h"
#include "game/LoginReward/TimeLimitChecker.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using LoginRewardsTest = ModelsTest;

// Which set of the shipped three each week uses, as the remote list chooses it.
TEST_F(LoginRewardsTest, EachWeekTakesTheSetThatTheRemoteListNames) {
  const RewardList& rewards = Assets::Get().Load<RewardList>("login-bonus/rewards");
  ASSERT_EQ(rewards.RewardSettingList.size(), 3U);
  const auto setOf = [&rewards](int week) {
    const RewardScriptable* set = &rewards.GetList(week);
    for (std::size_t i = 0; i < rewards.RewardSettingList.size(); ++i) {
      if (rewards.RewardSettingList[i].Get() == set) return static_cast<int>(i);
    }
    return -1;
  };
  struct Case {
    std::vector<int> list;
    int week;
    int set;
  };
  const Case cases[] = {
      {{2, 1}, 0, 2},  {{2, 1}, 1, 1},  {{2, 1}, 9, 1},  // past the end the last entry repeats
      {{0}, 5, 0},     {{}, 3, 0},                       // an empty list still pays the first set
      {{7}, 0, 2},     {{-3, 1}, 0, 0},                  // a set that is not there falls back to the nearest
      {{1, 2}, -1, 1},                                   // a negative week is the first
  };
  for (const Case& c : cases) {
    GameConstant::Get().LoginBonusRewardList = c.list;
    EXPECT_EQ(setOf(c.week), c.set) << "week " << c.week << " of a list of " << c.list.size();
  }
}

TEST_F(LoginRewardsTest, ADayPaysItsFirstItemAndSpellsItOut) {
  RewardItemList day;
  day.ItemList = {{CurrencyKindDouble::Gem, 40}, {CurrencyKindDouble::Potion, 3}, {CurrencyKindDouble::Gem, 9}};
  EXPECT_EQ(day.GetRewardAmount(CurrencyKindDouble::Gem), 40);
  EXPECT_EQ(day.GetRewardAmount(CurrencyKindDouble::RunePotion), 0);
  EXPECT_EQ(day.ItemList.front().ToString(), "Gem:40");
}

TEST_F(LoginRewardsTest, ATakenDayCountBelowNoughtOrPastTheLastDayIsDamageAndTheClaimsStopThere) {
  const struct {
    const char* stored;
    bool isDamage;
  } cases[] = {
      {"0", false},         {"10000000", false}, {"-1", true},     {"-2147483648", true},
      {"2147483647", true}, {"10000001", true},  {R"("7")", true}, {"[7]", true},
  };
  for (const auto& [stored, isDamage] : cases) {
    EXPECT_EQ(IsDamageTo(&TimeLimitChecker::TakenDays, "LOGIN_BONUS_COUNT", stored), isDamage) << stored;
  }

  CloudData::Instance().Save("LOGIN_BONUS_COUNT", TimeLimitChecker::kMostDays - 1);
  for (int claim = 0; claim < 2; ++claim) TimeLimitChecker::TakeDay(DateTime::Now());
  EXPECT_EQ(TimeLimitChecker::TakenDays(), TimeLimitChecker::kMostDays);
}

}  // namespace
}  // namespace vesk
