/*
 * Adds up what the player owns into the multipliers of one battle. The constructor chooses by mode
 * which sources count, and each of the `Add` methods reads one source and adds its shares to the
 * rates. Shares are summed, not compounded: a rate of 1 with 0.2 from cards and 0.3 from runes
 * becomes 1.5, not 1.56.
 */
#include "game/Scripts/Battle/BattleModeConfig.h"

#include "framework/Architecture/MasterData.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/MasterDatas/Cards/CardEffectInfo.h"
#include "game/Scripts/MasterDatas/Skills/RuneListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/SeasonPass/ModelSeasonPass.h"

namespace vesk {
namespace {

constexpr float kMedalPowerPerUnit = 100;
/// What the premium season pass adds to the army's damage and hit points and to the castle's.
constexpr float kSeasonPassRate = 0.5F;

}  // namespace

// The order of the sums matters, in single precision.
BattleModeConfig::BattleModeConfig(ModeBattle modeBattle) : _modeBattle(modeBattle) {
  switch (modeBattle) {
    case ModeBattle::Classic:
    case ModeBattle::Dungeon:
      AddCards();
      AddRunes();
      AddEquipment();
      AddMedals();
      AddSeasonPass();
      break;
    // A race leaves out cards, medals and the season pass. An event counts its own boosts alone,
    // and `AdCreative` keeps the starting values.
    case ModeBattle::Race:
      AddRunes();
      AddEquipment();
      break;
    case ModeBattle::Event: AddEventBoosts(); break;
    case ModeBattle::AdCreative: break;
  }
}

void BattleModeConfig::AddEventBoosts() {
  FoodRate += PlayModeManager::GetEventBoostProductionSpeedUpRate();
  CoinAddRate += PlayModeManager::GetEventBoostCoinAddRate();
}

void BattleModeConfig::AddCards() {
  const auto total = [](CardEffectType effect) {
    const auto& owned = GetModel<ModelOwnedCards>().Data.OwnedCards;
    // The last argument tells the table how to get from a map entry to the card in it.
    return GetData<CardEffectInfo>().GetTotalRate(effect, owned, &OrderedMap<int, OwnedCardData>::Entry::second);
  };
  FoodRate += total(CardEffectType::FoodProductionSpeed);
  DamageRate += total(CardEffectType::AllUnitDamage);
  HpRate += total(CardEffectType::AllUnitHP);
  CastleHPRate += total(CardEffectType::BaseHP);
  CoinAddRate += total(CardEffectType::CoinsGained);
}

void BattleModeConfig::AddRunes() {
  const RuneListInfo& table = GetData<RuneListInfo>();
  const RuneProgressData& owned = GetModel<ModelRuneProgress>().Data;
  const auto total = [&](RuneType type) { return table.GetRuneValue(owned._runeLevels, type); };
  CastleHPRate += total(RuneType::BaseHealth);
  CoinAddRate += total(RuneType::Coins);
  FoodRate += total(RuneType::FoodsProduction);
  DamageRate += total(RuneType::VeskDamage);
  HpRate += total(RuneType::VeskHealth);
  AdBoost += total(RuneType::AdBoost);

  const RuneInfo* keeper = table.GetRuneInfo(RuneType::BattleReset);
  // Progress is kept if the tuning says so or the rune is unlocked. A table without that rune
  // gives null, which counts as not unlocked. Modes that skip the runes leave the flag false.
  isBattleReset = !GameConstant::Get().KeepBattleProgressOnRankUp && !(keeper && owned.IsUnlocked(keeper->ID));
}

void BattleModeConfig::AddEquipment() {
  const OwnedHeroData& owned = GetModel<ModelOwnedHero>().Data;
  DamageRate += owned.GetEquipmentPassiveEffectTotal(EquipmentPassiveEffectType::AllVesksDamageRate);
  HpRate += owned.GetEquipmentPassiveEffectTotal(EquipmentPassiveEffectType::AllVesksHPRate);
}

void BattleModeConfig::AddSeasonPass() {
  if (!GetModel<ModelSeasonPass>().Data.IsPurchase) return;
  // Added to the sum like the other shares: a damage rate of 1.2 becomes 1.7, not 1.8.
  DamageRate += kSeasonPassRate;
  HpRate += kSeasonPassRate;
  CastleHPRate += kSeasonPassRate;
}

void BattleModeConfig::AddMedals() {
  // A medal sum of 25 adds 0.25 to each of the three rates.
  const float bonus = static_cast<float>(GetModel<ModelMedal>().GetSumMedalPower()) / kMedalPowerPerUnit;
  DamageRate += bonus;
  HpRate += bonus;
  CastleHPRate += bonus;
}

}  // namespace vesk
