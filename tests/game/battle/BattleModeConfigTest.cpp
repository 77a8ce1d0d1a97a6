/*
 * Checks which bonuses BattleModeConfig gathers for each battle mode, and when a rank-up resets
 * the battles. The fixture writes small tables into the master data, and the tests then set the
 * player's models and construct a config, which does its reading in the constructor. Models and
 * constants therefore have to be set before the config is made.
 */
#include "game/Scripts/Battle/BattleModeConfig.h"

#include "engine/assets/Assets.h"
#include "framework/Architecture/MasterData.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/MasterDatas/Cards/CardEffectInfo.h"
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"
#include "game/Scripts/MasterDatas/Skills/RuneListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

class BattleModeConfigTest : public ModelsTest {
 protected:
  static constexpr int kDamageRune = 1;
  static constexpr int kKeeperRune = 2;

  // One source of each sort is enough: a rune that adds 0.5 damage, a rune that guards the
  // battles, a card with a damage parameter of 2 and a boost that adds 0.5 to the food. The IDs
  // here have to agree with the constants above and with those the tests put into the models.
  BattleModeConfigTest() {
    Fill(GetData<RuneListInfo>(), R"({"RuneLines": [], "Patterns": [{"RuneInfos": [
        {"ID": 1, "Rune": {"ID": 1, "RuneType": "VeskDamage", "ValueAdd": 0.5, "MaxLevel": 5, "Icon": "icons/gem"}},
        {"ID": 2, "Rune": {"ID": 2, "RuneType": "BattleReset", "MaxLevel": 1, "Icon": "icons/gem"}}]}]})");
    Fill(GetData<CardListInfo>(), R"({"CardInfosWithRarity": [{"Cards": [
        {"ID": 0, "CardEffectType": ["AllUnitDamage"], "Icon": "icons/gem"}]}]})");
    Fill(GetData<CardEffectInfo>(), R"({"CardRarityNames": ["Common"], "CardEffectsWithRarity": [{"CardEffects": [
        {"CardEffectType": "AllUnitDamage", "FirstParameter": {"BaseParameter": 2}}]}]})");
    Fill(GetData<EventBoostIAPInfo>(), R"({"Items": [{"ID": 4, "ProductionSpeedRate": 0.5,
        "IAPItem": {"id": "boost", "itemKind": "EVENT_BOOST_1"}}]})");
  }

  static void Fill(Asset& table, std::string_view json) { ReadContent(ParseJson(json, "fixture"), table); }
};

// The 3.75 of Classic and Dungeon is 1.5 from the rune times 2 from the card times 1.25 from the
// five medals, and the medals also raise the castle to 1.25. Race counts the rune alone, Event
// just the food boost of 1.5, and AdCreative none of them, though the player owns the same things
// throughout.
TEST_F(BattleModeConfigTest, EachModeCountsItsOwnSources) {
  GetModel<ModelOwnedCards>().Data.OwnedCards[0] = OwnedCardData(0);
  GetModel<ModelRuneProgress>().Data._runeLevels[kDamageRune] = 1;
  GetModel<ModelMedal>().Data.NumData["race_1"] = 5;
  GetModel<ModelEventProgress>().Data.AddIAPBoostID(4);
  const struct {
    ModeBattle mode;
    float damage;
    float castle;
    float food;
  } cases[] = {{ModeBattle::Classic, 3.75F, 1.25F, 1},
               {ModeBattle::Dungeon, 3.75F, 1.25F, 1},
               {ModeBattle::Race, 1.5F, 1, 1},
               {ModeBattle::Event, 1, 1, 1.5F},
               {ModeBattle::AdCreative, 1, 1, 1}};
  for (const auto& [mode, damage, castle, food] : cases) {
    const BattleModeConfig config(mode);
    EXPECT_EQ(std::tie(config.DamageRate, config.CastleHPRate, config.FoodRate), std::tie(damage, castle, food));
  }
}

// The order matters, as the rune stays unlocked once it is given. Race and Event are therefore
// asked before it, with the tuning off: Race resets and Event does not, whatever the player owns.
TEST_F(BattleModeConfigTest, ARankUpResetsTheBattlesOnlyWithoutTheTuningAndTheRune) {
  GameConstant::Get().KeepBattleProgressOnRankUp = true;
  EXPECT_FALSE(BattleModeConfig(ModeBattle::Classic).isBattleReset);
  GameConstant::Get().KeepBattleProgressOnRankUp = false;
  EXPECT_TRUE(BattleModeConfig(ModeBattle::Race).isBattleReset);
  EXPECT_FALSE(BattleModeConfig(ModeBattle::Event).isBattleReset);
  GetModel<ModelRuneProgress>().Data.UnlockRune(kKeeperRune);
  EXPECT_FALSE(BattleModeConfig(ModeBattle::Classic).isBattleReset);
}

}  // namespace
}  // namespace vesk
