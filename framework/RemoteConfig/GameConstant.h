/// The one list of tuning values. Remote configuration may overwrite those marked `REMOTE`, under their own names, at
/// any moment of the run: read a value when it is needed, and keep no copy.
#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"
#include "framework/RemoteConfig/RemoteRange.h"

namespace vesk {

/// A tuning value of type `T` that remote configuration holds as a `Sent`.
template <class Sent, class T = Sent>
struct RemoteField {
  const char* key;
  T* value;
  T compiledIn;
  /// For a number; nothing else has one.
  RemoteRange range;
};

using AnyRemoteField =
    std::variant<RemoteField<bool>, RemoteField<int>, RemoteField<float>, RemoteField<std::string>,
                 RemoteField<std::vector<int>>, RemoteField<int, double>, RemoteField<float, double>>;

// Macros, because nothing else turns a field's name into its key. A remote number may be anything that its type holds,
// unless a range follows its compiled-in value: that of the arithmetic that its readers do with it.
#define REMOTE(Type, Name, Value, ...) Type Name = Remote<Type>(#Name, Name, Value __VA_OPT__(, ) __VA_ARGS__)
#define REMOTE_DOUBLE(Sent, Name, Value, ...) double Name = Remote<Sent>(#Name, Name, Value __VA_OPT__(, ) __VA_ARGS__)

class GameConstant {
  // First, because the values below enter themselves as they are initialised.
  std::vector<AnyRemoteField> _remoteFields;

  template <class Sent>
  static constexpr RemoteRange WholeRangeOf() {
    if constexpr (std::is_arithmetic_v<Sent>) return RemoteRange::WholeOf<Sent>();
    return {0, 0};
  }

  template <class Sent, class T>
  T Remote(const char* key, T& field, std::type_identity_t<T> compiledIn, RemoteRange range = WholeRangeOf<Sent>()) {
    _remoteFields.emplace_back(RemoteField<Sent, T>{key, &field, compiledIn, range});
    return compiledIn;
  }

  // Energy is counted in an `int`, and a battle adds several grants to what it has produced: each stays far below.
  static constexpr RemoteRange kEnergyGrant{0, 1'000'000};
  /// Thirty seconds of it are one grant.
  static constexpr RemoteRange kEnergyPerSecond{0, 1'000};
  /// Of hit points and damage, which a negative one would turn into healing.
  static constexpr RemoteRange kMultiplier{0, std::numeric_limits<float>::max()};
  /// A position in a list.
  static constexpr RemoteRange kIndex{0, std::numeric_limits<int>::max()};
  /// Of things that make one more of another: none would never make one, and their share is divided by it.
  static constexpr RemoteRange kCount{1, std::numeric_limits<int>::max()};

 public:
  GameConstant();
  GameConstant(const GameConstant&) = delete;
  GameConstant& operator=(const GameConstant&) = delete;

  static GameConstant& Get() { return PerRun<GameConstant>(); }

  /// Set when the first skills are handed out, and cleared when their tutorial starts. Kept in the preferences.
  static bool HasFirstSkillTutorial();
  static void SetHasFirstSkillTutorial(bool pending);

  /// A negative `activeLevel` is never reached.
  static bool IsActiveLevel(int level, int activeLevel) { return activeLevel >= 0 && level >= activeLevel; }

  /// The hours of one whole cycle of race and event.
  float EventTotalTime() const { return RaceEventTimeHour + RaceEventCoolTimeHour + EventTimeHour + EventCoolTimeHour; }

  const std::vector<AnyRemoteField>& RemoteFields() const { return _remoteFields; }

  // Features that open at a story and a rank: in any later story, or in that one from that rank on. Both count from 1.
  REMOTE(int, NeedStoryToUnlockDungeon1, 2);
  REMOTE(int, NeedRankToUnlockDungeon1, 1);
  REMOTE(int, NeedStoryToUnlockDungeon2, 7);
  REMOTE(int, NeedRankToUnlockDungeon2, 1);
  REMOTE(int, NeedStoryToUnlockDungeon3, 15);
  REMOTE(int, NeedRankToUnlockDungeon3, 1);
  REMOTE(int, NeedStoryToUnlockDungeon4, 3);
  REMOTE(int, NeedRankToUnlockDungeon4, 1);
  REMOTE(int, NeedStoryToUnlockEventMode, 2);
  REMOTE(int, NeedRankToUnlockEventMode, 1);
  REMOTE(int, NeedStoryToUnlockSkillTab, 3);
  REMOTE(int, NeedRankToUnlockSkillTab, 1);
  REMOTE(int, NeedStoryToUnlockRuneTab, 7);
  REMOTE(int, NeedRankToUnlockRuneTab, 1);
  REMOTE(int, NeedStoryToUnlockHeroTab, 15);
  REMOTE(int, NeedRankToUnlockHeroTab, 1);

  // Features that open at a story
  REMOTE(int, NeedStoryToUnlockSkill2, 6);
  REMOTE(int, NeedStoryToUnlockSkill3, 10);
  REMOTE(int, SeasonPassShowLv, 4);
  int EndlessSeasonPassShowLv = 3;
  REMOTE(int, StoryupPurchaseNeedStory, 3);
  /// By the key of a lock marker; -1 hides the marker.
  OrderedMap<std::string, int> DataDic = {{"UnlockHeroEquipHelmet", 20}, {"UnlockHeroMission", 16}};

  // Features that open after a number of battles started
  REMOTE(int, UpgradeOpenBattleCount, 1);
  REMOTE(int, CardOpenBattleCount, 5);
  REMOTE(int, ShopOpenBattleCount, 5);
  int ProgressBattleCount = 3;
  REMOTE(int, NeedBattleCountToUnlockEvolution, 3);
  REMOTE(int, NeedBattleCountToUnlockDailyMission, 5);
  int InAppReviewShowBattleCount = 1;       ///< From here the results offer a rewarded ad.
  REMOTE(int, ResultRewardBattleCount, 3);  ///< Reserved.
  REMOTE(int, DailyEnergyRewardShowBattleCount, 3);
  REMOTE(int, LoginBonusBattleCount, 10);
  REMOTE(int, AdSkipTicketOpenBattleCount, 9);

  // Rewarded ads
  REMOTE(bool, DailyEnergyRewardFirstFree, false);
  REMOTE(bool, DailyEnergyRewardFirstFreeFource, true);  ///< The free reward must be taken.
  REMOTE(int, DailyEnergyRewardLimit, 2);
  REMOTE(int, DailyEnergyRewardBaseUp, 0, kEnergyGrant);  ///< Energy added to each reward.
  REMOTE(int, DailyGemRewardLimit, 2);
  REMOTE(bool, ResultRewardFirstFree, true);
  REMOTE(bool, ResultRewardFreeFource, true);  ///< The free reward must be taken.
  REMOTE(bool, EnableFlyingReward, false);
  REMOTE(bool, EnableAdSkipTicket, true);

  // Interstitials
  REMOTE(int, InterstitialStartStory, 3);  ///< -1 switches them off.
  REMOTE(int, InterstitialStartBattle, 1);
  REMOTE(float, InterstitialStartTime, 180.0F);  ///< Seconds from launch.
  REMOTE(float, InterstitialSpanTime, 300.0F);   ///< Seconds.
  REMOTE(float, InterstitialRate, 0.0F);         ///< Percent of custom placements.
  REMOTE(int, AdCustomPattern, 0);               ///< 1 chooses by revenue instead of by chance.

  // Economy
  int NeedGemToBuyCard = 100;
  int NeedGemToBuyCard10 = 950;
  int NeedPotionToBuySkill = 8;
  int NeedPotionToBuySkill10 = 76;
  double HeroGachaCost = 300.0;  ///< Potions.
  int RewardedPotionOnRankUp = 9;
  int RewardedRunePotionOnRankUp = 1;
  REMOTE(int, FistGiveGem, 100);                   ///< Given once, when cards open.
  REMOTE_DOUBLE(int, PurchaseGuidanceGem, 100.0);  ///< The prompt shows below this balance.
  REMOTE(std::vector<int>, CardGachaInit, {});     ///< A new player's fixed first draws.
  int ContinueProductAdd = 30;                     ///< Energy.
  int BonusProductCount = 30;                      ///< Energy.
  float BonusCashMultiple = 5.0F;
  int KeyMaxCount = 2;  ///< Free runs of a dungeon a day.
  int MaxAdKeyCount = 2;

  // Speed-up. Times are in seconds.
  REMOTE(int, SpeedUPOpenBattleCount, 3);  ///< At 0 or less, any of the next three opens it.
  REMOTE(int, SpeedUPOpenStory, 1);
  REMOTE(int, SpeedUPOpenBattle, 1);
  REMOTE(int, SpeedUPOpenRank, 1);
  float SpeedUpRate = 1.5F;
  float SpeedUpTimeByAd = 300.0F;
  float SpeedUpTimeTryByAd = 300.0F;
  float SpeedUpTimeFlying = 600.0F;
  REMOTE(bool, IsSpeedBoostTry, true);
  REMOTE(bool, ForceShowGameSpeedUpShopMenu, false);

  // The cycle of race, pause, event and pause
  float RaceEventTimeHour = 48.0F;
  float RaceEventCoolTimeHour = 24.0F;
  float EventTimeHour = 72.0F;
  float EventCoolTimeHour = 24.0F;
  float RaceEventOnlineStateUpdateTimeHour = 1.0F;

  // Passes, bonuses and offers
  /// Of the spawns a key and the keys a level of the season pass. A saved pass holds counts up to these, and its
  /// levels are added up in keys.
  static constexpr RemoteRange kSeasonPassCount{1, 1'000'000};
  REMOTE(bool, EnableSeasonPass, true);
  REMOTE(int, SeasonPassKeyNeedCount, 60, kSeasonPassCount);    ///< Spawns a key.
  REMOTE(int, SeasonPassRewardNeedCount, 6, kSeasonPassCount);  ///< Keys a level.
  int SeasonPassTimeDay = 15;
  REMOTE(bool, EnableEndlessOffer, true);
  REMOTE(bool, EnableEndlessOfferPop, true);
  REMOTE(bool, EnableLoginBonus, true);
  REMOTE(std::vector<int>, LoginBonusRewardList, {});  ///< Each week's reward set; the last repeats.
  REMOTE(bool, EnablePurchaseOneTimePack, true);
  REMOTE(int, OneTimePackHour, 48);
  REMOTE(bool, EnablePurchaseGuidance, true);
  REMOTE(bool, EnableStoryupPurchase, true);
  int StoryupPurchaseHour = 24;
  REMOTE(int, StoryupPurchaseKind, 0, kIndex);

  // The tutorial and the first battles. "1_1" is the start of the first story.
  REMOTE(int, TutorialKind, 1);  ///< 0 leaves the tutorial battle out.
  REMOTE(int, TutorialInfoKind, 1);
  REMOTE(bool, TutorialUnlockedSoldiers, true);
  REMOTE(float, TutorialEnergyChargeSpeedBaseup, 0.0F, kEnergyPerSecond);
  REMOTE(bool, TutorialFourceUpgrade, true);
  REMOTE(bool, EnableTutorialSpeech, false);
  REMOTE(bool, EnableLockSpawnBtn, true);  ///< Locked soldiers are shown, not hidden.
  REMOTE(bool, EnableOpening, true);
  REMOTE(bool, FirstSoldierCostDown, true);
  REMOTE(float, EnergyChargeSpeedBaseup, 0.18F, kEnergyPerSecond);  ///< At the first rank of the first story.
  REMOTE(float, EnergyChargeSpeedBaseup_All, 0.18F, kEnergyPerSecond);
  REMOTE(int, StageBaseFood_1_1, 2, kEnergyGrant);  ///< Extra starting energy.
  REMOTE_DOUBLE(float, EnemyStateMultiDamage_1_1, 1.0, kMultiplier);
  REMOTE_DOUBLE(float, EnemyStateMultiHp_1_1, 1.0, kMultiplier);
  REMOTE_DOUBLE(float, EnemyStateMultiDamage_1_1_NotLoyal, 0.0, kMultiplier);
  REMOTE_DOUBLE(float, EnemyStateMultiHp_1_1_NotLoyal, 0.0, kMultiplier);
  REMOTE(int, StageDistribution_Loyal, 0);  ///< The override set of the stage tables.
  REMOTE(int, StageDistribution_NotLoyal, 0);

  // Progression
  REMOTE(bool, EnableResetOnRankUp, true);  ///< A rank-up spends all the coins that are left.
  REMOTE(bool, KeepBattleProgressOnRankUp, true);
  REMOTE(int, RuneListPatternIndex, 0);

  // Prompts and notifications
  REMOTE(std::string, LatestVersion, {});
  REMOTE(int, ShowTipsLossCountFirst, 0);  ///< -1 switches tips off.
  REMOTE(int, ShowTipsLossCount, 0);       ///< 0 shows no later tips; -1 none at all.
  int NotificationOffsetMinutes = 0;
  std::vector<int> NotificationList = {0};
  std::vector<int> NotificationIconList = {0};
};

#undef REMOTE
#undef REMOTE_DOUBLE

}  // namespace vesk
