/*
 * Checks the rules that the game's tables apply to their numbers, and the messages with which the
 * content check refuses a broken table. The first tests fill a table in code or from a line of
 * JSON, set the models and tuning it reads, and compare its results with figures worked out by
 * hand. The later ones write a faulty file into the content, run the check over everything and
 * look for its message. Several expected messages begin with the file and line, so the line breaks
 * inside those JSON texts matter.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/LocalizeDataAsset.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/EndlessOffer/EndlessOfferData.h"
#include "game/Scripts/MasterDatas/Cards/CardEffectInfo.h"
#include "game/Scripts/MasterDatas/Cards/CardGachaInfo.h"
#include "game/Scripts/MasterDatas/Decks/UpgradeParameterInfo.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"
#include "game/Scripts/MasterDatas/Heroes/EquipmentInfo.h"
#include "game/Scripts/MasterDatas/Missions/MissionListInfo.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/MasterDatas/Skills/RuneListInfo.h"
#include "game/Scripts/MasterDatas/Stages/OverrideInfos.h"
#include "game/Scripts/MasterDatas/Stages/TutorialInfos.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "platform/Clock.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Tables : public ModelsTest {
 protected:
  template <class T>
  T& Make(std::string_view json) {
    // The cast to a reference throws if the JSON yields another type, so a wrong fixture ends the
    // test instead of going on with a bad object.
    return dynamic_cast<T&>(Assets::Get().Make(ParseJson(json, "fixture"), TypeName(typeid(T))));
  }
};

TEST_F(Tables, UpgradePricesGoFromTheListToTheFormula) {
  UpgradeCostOfEnergyChargeSpeedData energy;
  energy.CostsOfEarlyPart = {5, 6};
  // The list is indexed by level from 0, so level 1 costs 6 and level 2 is already past its end.
  // The expected prices rise by 144 over the nine levels from 11 to 20, and grow by a factor of
  // 1.18 per level from 21: 253 × 1.18 × 1.18 = 352.28.
  for (const auto& [level, price] : {std::pair{1, 6.0}, {2, 253}, {11, 73}, {20, 217}, {21, 253}, {23, 352.28}}) {
    EXPECT_NEAR(energy.GetCost(level), price, 0.01) << level;
  }

  UpgradeCostOfCastleHPData castle;
  // The fraction is dropped from the result, not from the base: 100.9 × 1.21 is 122.09 and gives
  // 122, where a base cut to 100 first would give 121.
  castle.Cost = 100.9;
  castle.CostIncreaseRatePerLv = 1.1F;
  EXPECT_EQ(castle.GetCost(0), 100);
  EXPECT_EQ(castle.GetCost(2), 122);
}

TEST_F(Tables, TuningReplacesTheBaseEnergySpeedOnlyInTheClassicMode) {
  UpgradeParameterInfo upgrades;
  upgrades.EnergyChargeSpeed = {.BaseValue = 4, .IncreaseRatePerLv = 0.25F};
  GameConstant::Get().EnergyChargeSpeedBaseup = 1;
  GameConstant::Get().EnergyChargeSpeedBaseup_All = 2;

  // Level 2 adds 2 × 0.25 to each base. The base is the tuned 1 at the first rank, the tuned 2
  // after a rank-up, and the table's own 4 in the race. These values are exact in binary, so plain
  // equality is enough.
  EXPECT_EQ(upgrades.CalcEnergyChargeSpeed(2), 1.5F);
  GetModel<ModelPlayerDeck>().Data.RankUp();
  EXPECT_EQ(upgrades.CalcEnergyChargeSpeed(2), 2.5F);
  GetModel<ModelMode>().Data.Mode = ModeWQ::Race;
  EXPECT_EQ(upgrades.CalcEnergyChargeSpeed(2), 4.5F);
}

TEST_F(Tables, ASoldierMissionNamesTheClassicDecksSoldierWhicheverModeIsPlayed) {
  const auto& mission = Make<TypedSoldierMissionType>(
      R"({"Description": "spawn", "WatchEvent": "channels/missions/spawn-soldier-0", "soldierTypeIndex": 1})");
  EXPECT_EQ(mission.GetDescription(15), "Send out Slinger ×15");

  GetModel<ModelLevelOfStage>().Data.NextTimeline();
  GetModel<ModelPlayerDeck>().Data.SetRank(2);
  GetModel<ModelMode>().Data.Mode = ModeWQ::Event;
  // The text is put together at each call, so the same mission names another soldier once the
  // timeline and the rank have moved on.
  EXPECT_EQ(mission.GetDescription(15), "Send out Firestarter ×15") << "the event's deck is not the classic one";
}

TEST_F(Tables, AnyRemoteChoiceOfTutorialFindsOne) {
  TutorialInfo first;
  TutorialInfo second;
  TutorialInfos tutorials;
  // The list refers to the two locals and does not copy them, which is why addresses can be
  // compared below.
  tutorials.Infos = {first, second};
  // An index past the end lands on the last entry and a negative one on the first.
  for (const auto& [kind, chosen] : {std::pair{3, &second}, {-1, &first}}) {
    GameConstant::Get().TutorialInfoKind = kind;
    EXPECT_EQ(&tutorials.TutorialInfo(), chosen);
  }
}

TEST_F(Tables, OverridesCountFromOneAndTheFirstMatchWins) {
  OverrideInfos overrides;
  // Two equal entries, so only the address can tell that the first was chosen. Their stage and
  // battle numbers of 1 answer to the indices 0 in the call, and the call with indices 1 finds
  // nothing.
  overrides.BattleList.assign(2, {{ModeWQ::Classic, 7, 1}, 1, {}});
  EXPECT_EQ(overrides.GetOverrideBattleInfo(ModeWQ::Classic, 0, 0, 7), &overrides.BattleList[0]);
  EXPECT_FALSE(overrides.GetOverrideBattleInfo(ModeWQ::Classic, 1, 1, 7));
  EXPECT_FALSE(overrides.GetOverrideBattleInfo(ModeWQ::Race, 0, 0, 7));
}

TEST_F(Tables, CardRatesRoundHalvesToEvenAndCountEachListedEffect) {
  // Rates are rounded to three decimals. 0.0625 lies exactly halfway and goes down to the even
  // 0.062, while 0.0625 + 2 × 0.0625 = 0.1875 goes up to the even 0.188.
  EXPECT_EQ(CardEffectInfo::CalcRate({0.0625F, 0}, 3), 0.062F);
  EXPECT_EQ(CardEffectInfo::CalcRate({0.0625F, 0.0625F}, 2), 0.188F);

  // The effects table finds a card's effects through this shared list, so the list has to be
  // filled before the total is asked for.
  GetData<CardListInfo>().CardInfosWithRarity = {
      {{Make<CardInfo>(R"({"ID": 0, "CardEffectType": ["BaseHP", "BaseHP", "CoinsGained"], "Icon": "icons/gem"})")}}};
  const auto& effects =
      Make<CardEffectInfo>(R"({"CardRarityNames": ["Common"], "CardEffectsWithRarity": [{"CardEffects": [
      {"CardEffectType": "BaseHP", "FirstParameter": {"BaseParameter": 0.25, "AddParameter": 0.125}}]}]})");
  struct Owned {
    int ID;
    int Lv;
  };
  // At level 2 the effect gives 0.25 + 2 × 0.125 = 0.5, and the card lists BaseHP twice, which
  // makes 1.0. The id 999 is in no list and adds nothing.
  EXPECT_EQ(effects.GetTotalRate(CardEffectType::BaseHP, std::vector<Owned>{{0, 2}, {999, 1}}), 1.0F);
}

TEST_F(Tables, ACardShowsItsGainOnlyWhenItCanLevelUp) {
  Localizer::Data().ResetData(1);
  Localizer::Data().AddData("castle", "Castle {0}", 0);
  const auto& effects = Make<CardEffectInfo>(R"({"CardRarityNames": ["Common"],
      "CardEffectTypeDescriptionFormats": [{"CardEffectType": "BaseHP", "DescriptionKey": "castle"}],
      "CardEffectsWithRarity": [{"CardEffects": [
      {"CardEffectType": "BaseHP", "FirstParameter": {"BaseParameter": 0.1, "AddParameter": 0.05}}]}]})");
  struct Card {
    int Level;
    int Progress;
    int MaxLevel = 2;
    int MaxProgress = 3;
    int Rarity = 0;
    // The field has the name of its own type and hides it inside the struct, so the type needs the
    // namespace in front.
    std::vector<vesk::CardEffectType> CardEffectType{vesk::CardEffectType::BaseHP};
  };
  EXPECT_EQ(effects.GetDescription(Card{.Level = 1, .Progress = 2}, 0), "Castle 15%");
  // Level 1 gives 0.1 + 0.05 = 15%. The gain of 5% appears once the progress reaches 3 of 3, and
  // is gone at level 2, the highest, although the progress is full there too.
  EXPECT_EQ(effects.GetDescription(Card{.Level = 1, .Progress = 3}, 0), "Castle 15% <color=#0F0>(+5%)</color>");
  EXPECT_EQ(effects.GetDescription(Card{.Level = 2, .Progress = 3}, 0), "Castle 20%");
}

TEST_F(Tables, ARollPicksItsRarityByWeight) {
  CardGachaInfo odds;
  odds.RarityRates = {{{0, 0}}, {{70, 25, 5}}};
  // Row 9 is past the table, so the last row is used. Its weights of 70, 25 and 5 end at 0.70,
  // 0.95 and 1.0 of the roll. A roll of exactly 1.0 falls in no share and gives rarity 0.
  for (const auto& [roll, rarity] : {std::pair{0.5F, 0}, {0.75F, 1}, {0.97F, 2}, {1.0F, 0}}) {
    EXPECT_EQ(odds.RarityOfRoll(9, roll), rarity) << roll;
  }
  // Row 0 has no weight at all, and this too must give rarity 0.
  EXPECT_EQ(odds.RarityOfRoll(0, 0.5F), 0);
}

TEST_F(Tables, EquipmentBuildsItsKeysAndRoundsItsTexts) {
  Localizer::Data().ResetData(1);
  Localizer::Data().AddData("equipment_description_movespeed", "Speed {0}", 0);
  Localizer::Data().AddData("all", "All {0}", 0);
  const auto& piece = Make<EquipmentInfo>(R"({"id": 12, "slot": "Helmet", "icon": "icons/gem",
      "effect": {"EffectType": "MoveSpeed"}, "effectPassive": {"EffectType": "AllVesksHPRate", "DescriptionKey": "all"},
      "valueBase": 0.0625, "valueAdd": 0.125, "valuePassiveBase": 0.01234})");
  // The slot is put in lower case for the key. The main effect has no DescriptionKey, so its key
  // is built from the effect type, while the passive effect uses the one it names.
  EXPECT_EQ(piece.NameKey(), "equipment_name_helmet_12");
  // The gain is the difference of the rounded figures. 6.25% shows as 6.2 and the next level's
  // 18.75% as 18.8, so the text says 12.6 and not 12.5.
  EXPECT_EQ(piece.Description(0, 1), "Speed 6.2% <color=#0F0>(+12.6%)</color>");
  EXPECT_EQ(piece.DescriptionPassive(0), "All 1.23%");
}

TEST_F(Tables, RunesOfAnotherBoardCountNothingAndABadBoardIndexIsReset) {
  const auto& runes = Make<RuneListInfo>(R"({"Patterns": [{"RuneInfos": [{"ID": 1, "Rune":
      {"ID": 1, "RuneType": "Coins", "ValueAdd": 0.02, "ValueAddLast": 0.05, "MaxLevel": 5, "Icon": "icons/gem"}}]}]})");
  // There is a single pattern, so index 3 is out of range. The lookup falls back to the first one
  // and also writes 0 into the shared constant, as the last check shows.
  GameConstant::Get().RuneListPatternIndex = 3;
  // Four levels of 0.02 make 0.08, and rune 77 is not on the board. The fifth level is the last
  // one and adds 0.05 instead, which makes 0.13.
  EXPECT_FLOAT_EQ(runes.GetRuneValue({{1, 4}, {77, 2}}, RuneType::Coins), 0.08F);
  EXPECT_FLOAT_EQ(runes.GetRuneValue({{1, 5}}, RuneType::Coins), 0.13F);
  EXPECT_EQ(GameConstant::Get().RuneListPatternIndex, 0);
}

TEST_F(Tables, TheDailyDungeonFollowsTheWeekdayAndLevelsRunPastTheTable) {
  DungeonListInfo dungeons;
  dungeons.DungeonLevelsInfos.resize(5);
  while (DateTime::Now().DayOfWeek() != Weekday::Monday) Platform().clock->Advance(TimeSpan::FromDays(1).Ticks());
  // The clock stands on a Monday here and moves on one day per round. Places 4 and 3 take turns
  // until Saturday, and Sunday repeats Saturday's 3.
  for (const int position : {4, 3, 4, 3, 4, 3, 3}) {
    EXPECT_EQ(dungeons.GetDungeonLevelsInfo(DungeonListInfo::kDailyDungeonId), &dungeons.DungeonLevelsInfos[position]);
    Platform().clock->Advance(TimeSpan::FromDays(1).Ticks());
  }

  DungeonLevelData first;
  DungeonLevelData last;
  const DungeonLevelsInfo dungeon{.DungeonLevelDatas = {first, last}};
  EXPECT_EQ(&dungeon.GetDungeonLevelInfo(25), &last);
  // Asking for a level past the table writes that level into the shared last entry, so a caller
  // who keeps the entry sees its level change with a later request.
  EXPECT_EQ(last.Level, 25);
}

TEST_F(Tables, TheContentCheckNamesTheFileThatBreaksALimit) {
  WriteContent("tables/broken.json", R"({"type": "CardListInfo", "CardInfosWithRarity": [{"Cards": [
      {"ID": 5, "CardEffectType": ["BaseHP"], "Icon": "icons/gem"}]}]})");
  EXPECT_THAT(ContentCheck::Run(), Contains(HasSubstr("broken.json:2: by its place this card's id is 0")));
}

TEST_F(Tables, ARemoteDefaultOutsideTheRangeOfItsValueIsNamed) {
  // The defaults stand on the second line of the file, and the message gives that line together
  // with the name of the value.
  WriteContent("tables/tuning.json", R"({"type": "ModelRemoteConfig", "rcFetch": "services/remoteConfigFetch",
      "defaults": {"CardOpenBattleCount": -4, "DailyEnergyRewardBaseUp": -1}})");
  EXPECT_THAT(ContentCheck::Run(),
              Contains(HasSubstr("tuning.json:2: defaults: DailyEnergyRewardBaseUp is outside the range")));
}

TEST_F(Tables, AnEventsStoryHasTheBattlesAndRanksThatTheScreensAndSavesCountOn) {
  // The story holds one battle where six are required. The icons and decks it names are taken from
  // existing content, so the number of battles is the point at issue.
  WriteContent("tables/short.json", R"({"type": "EventListInfo", "EventInfos": [{"NameKey": "sign_in",
      "Icon": "icons/gem", "IconOutline": "icons/gem", "CashIcon": "icons/gem", "ProductIcon": "icons/gem",
      "StoryInfo": {"BattleRoad": {"type": "BattleRoadInfo", "Battles": [{"EnemyDeckInfo": "stories/greenvale/hamlet"}]},
                    "DeckList": "stories/greenvale/decks"}}]})");
  EXPECT_THAT(ContentCheck::Run(), Contains(HasSubstr("a story has 6 battles")));
}

TEST_F(Tables, ADungeonWhosePictureIsNotDrawnWideForItsTileIsNamed) {
  // The thumbnail is a backdrop that exists but does not have the 2 to 1 shape that the tile asks
  // for.
  WriteContent("tables/tall-picture.json", R"({"type": "DungeonListInfo", "DungeonLevelsInfos": [
      {"DungeonId": 1, "DungeonThumbnail": "backgrounds/dungeons/crystal-mines",
       "DungeonLevelDatas": ["dungeons/crystal-mines-1"]}]})");
  EXPECT_THAT(ContentCheck::Run(),
              Contains(AllOf(HasSubstr("tall-picture.json:"), HasSubstr("twice as wide as tall"))));
}

TEST_F(Tables, ARaceNeedsANameForEveryRivalAndARewardForEveryPlace) {
  // Both short lists are written before a single run, which has to report each of them: one
  // problem does not end the check.
  WriteContent("tables/few-names.json", R"({"type": "PlayerNameListInfo", "Names": ["Ana", "Bo"]})");
  WriteContent("tables/few-rewards.json", R"({"type": "RaceRewardListInfo", "Rewards": [50, 20]})");
  const std::vector<std::string> problems = ContentCheck::Run();
  EXPECT_THAT(problems, Contains(HasSubstr("few-names.json:1: there are fewer names than rivals in a race")));
  EXPECT_THAT(problems, Contains(HasSubstr("few-rewards.json:1: a place of the race has no reward")));
}

// A delivered pack names the step that it paid for, whatever step the ladder has reached by then.
TEST_F(Tables, AnEndlessOfferThatSellsOnePackAtTwoStepsIsAnError) {
  std::string steps;
  for (int step = 0; step < 12; ++step) {
    // All twelve steps carry the same Type, so the two paid ones, 2 and 5, sell the same pack. A
    // delivery of it could then belong to either step.
    const bool isPaid = step == 2 || step == 5;
    steps += std::string(step == 0 ? "" : ", ") + R"({"IsPurchase": )" + (isPaid ? "true" : "false") +
             R"(, "Type": "ENDLESS_OFFER_1", "ItemDataList": [{"ItemType": "Gem", "Count": 5}]})";
  }
  WriteContent("tables/ladder.json", R"({"type": "EndlessOfferDataList", "endlessOfferDataList": [)" + steps + "]}");
  EXPECT_THAT(ContentCheck::Run(), Contains(AllOf(HasSubstr("ladder.json:"), HasSubstr("a pack of its own"))));
}

TEST_F(Tables, ACardListThatNamesAnUnknownCardIsAnErrorAtItsLine) {
  WriteContent("tables/broken.json",
               "{\"type\": \"CardListInfo\", \"CardInfosWithRarity\": [\n"
               "  {\"Cards\": [\"cards/oak-shield\", \"cards/no-such-card\"]}]}");
  EXPECT_THAT(ContentCheck::Run(), Contains(AllOf(HasSubstr("broken.json:2:"), HasSubstr("no-such-card"))));
}

TEST_F(Tables, ARuneRowThatNamesARuneOffTheBoardOrHoldsNoneIsAnErrorAtItsLine) {
  // The board has no runes, so the 4 in the row refers to nothing. Messages count rows from 1.
  WriteContent("tables/rune-unknown.json",
               "{\"type\": \"RuneListInfo\", \"Patterns\": [{\"RuneInfos\": []}],\n"
               "  \"RuneLines\": [{\"IDs\": [4]}]}");
  WriteContent("tables/rune-empty.json", R"({"type": "RuneListInfo", "Patterns": [{}], "RuneLines": [{"IDs": []}]})");
  const std::vector<std::string> problems = ContentCheck::Run();
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("rune-unknown.json:"), HasSubstr("row 1 names the rune 4"))));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("rune-empty.json:"), HasSubstr("row 1 must hold one to three"))));
}

TEST_F(Tables, AHeroListOrAnEquipmentPoolThatNamesAnUnknownEntryIsAnErrorAtItsLine) {
  const struct {
    const char* content;
    const char* unknown;
  } cases[] = {
      {"{\"type\": \"HeroListInfo\",\n  \"Items\": [\"heroes/aldric\", \"heroes/no-such-hero\"]}", "no-such-hero"},
      {"{\"type\": \"EquipGachaInfo\",\n  \"Data\": [{\"Data\": [\"equipment/ring-0\", \"equipment/no-such-ring\"]}]}",
       "no-such-ring"},
  };
  for (const auto& [content, unknown] : cases) {
    WriteContent(std::string("tables/") + unknown + ".json", content);
    // The first case's file is not taken away before the second run, so the check may report more
    // than one problem and the match looks for the one that belongs to this case.
    EXPECT_THAT(ContentCheck::Run(), Contains(AllOf(HasSubstr(std::string(unknown) + ".json:2:"), HasSubstr(unknown))));
  }
}

TEST_F(Tables, AProductMustBeSoldOnceAndNamedForThePackThatItDelivers) {
  // One file breaks both rules. The first product has the id of pack 2 but delivers pack 1, and
  // the second, which matches its pack, repeats the id.
  WriteContent("tables/store-wrong.json", R"({"type": "StoreCatalogue", "packs": "packs", "products": [
      {"id": "gem_pack_2", "key": "shop", "price": 1, "pack": "GEM_PACK_1"},
      {"id": "gem_pack_2", "key": "shop", "price": 1, "pack": "GEM_PACK_2"}]})");
  const std::vector<std::string> problems = ContentCheck::Run();
  EXPECT_THAT(problems, Contains(HasSubstr("store-wrong.json:1: the product 'gem_pack_2' is not the id of the pack")));
  EXPECT_THAT(problems, Contains(HasSubstr("store-wrong.json:1: the product 'gem_pack_2' is listed twice")));
}

// The season pass, the endless offer and the login bonus show a reward item as the packs and the dungeons show a
// currency, race and event cash included.
TEST_F(Tables, EveryCurrencyShowsOneIconWhereverARewardPaysIt) {
  const struct {
    CurrencyKindDouble kind;
    std::string_view icon;
  } cases[] = {
      {CurrencyKindDouble::Cash, "icons/coin"},          {CurrencyKindDouble::Gem, "icons/gem"},
      {CurrencyKindDouble::RaceCash, "icons/coin-race"}, {CurrencyKindDouble::EventCash, "icons/coin-event"},
      {CurrencyKindDouble::Potion, "icons/potion"},      {CurrencyKindDouble::RunePotion, "icons/rune-potion"},
  };
  for (const auto& [kind, icon] : cases) {
    // Two separate lookups have to agree, the one by currency and the one by reward item. A new
    // currency needs a row above and an icon in both.
    EXPECT_EQ(GetData<SharedResources>().GetCurrencyKindDoubleSprite(kind).Name(), icon);
    // The extra parentheses keep the macro from taking the comma inside the braces as the end of
    // its first argument.
    EXPECT_EQ((ItemCountData{.ItemType = kind, .Count = 1}.GetSprite().Name()), icon);
  }
}

}  // namespace

}  // namespace vesk
