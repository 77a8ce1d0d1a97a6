/*
 * Checks the records of what a player collects: cards, skills, heroes and their equipment, runes
 * and the level of draws. Tests buy levels with copies, then send models through a relaunch, a
 * kill or a cloud restore and compare what comes back. A table of raw JSON settles which stored
 * records are accepted and which count as damage. Several of its limits depend on the price of a
 * level, so changing prices moves them.
 */
#include "engine/assets/Assets.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Common/ModelVersion.h"
#include "game/Scripts/MasterDatas/Heroes/EquipmentListInfo.h"
#include "game/Scripts/Models/Collection/ModelLevelOfGacha.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using enum EquipmentSlot;

class CollectionTest : public ModelsTest {
 protected:
  /// Rings 1 and 2 give a quarter and a half more health when worn, and a quarter more damage to all when owned.
  void ListTwoRings() {
    // The rings differ in id and main value alone, so a difference between their effects can come
    // from nothing else.
    const auto ring = [](const std::string& id, const std::string& value) {
      return R"({"slot": "Ring", "icon": "icons/coin", "effect": {"EffectType": "HP"}, "valueAdd": 1,
                 "effectPassive": {"EffectType": "AllVesksDamageRate", "DescriptionKey": "full"},
                 "valuePassiveBase": 0.25, "id": )" +
             id + R"(, "valueBase": )" + value + "}";
    };
    WriteContent("tables/rings.json", R"({"type": "EquipmentListInfo", "Items": [{"Slot": "Ring", "Items": [)" +
                                          ring("1", "0.25") + "," + ring("2", "0.5") + "]}]}");
    // The items are put into the table that GetData hands out, because that is where the records
    // look up their effects.
    GetData<EquipmentListInfo>().Items = Assets::Get().Load<EquipmentListInfo>("rings").Items;
  }
};

TEST_F(CollectionTest, CopiesBuyLevelsAtEachKindsOwnPrices) {
  OwnedCardData card;
  OwnedSkillData skill;
  card.Progress = skill.Progress = 10;
  // GetUpAfterLv tells how far the copies would reach without spending any: all ten are still
  // there when LvUp takes 2 for the first level and leaves 8.
  EXPECT_EQ(card.GetUpAfterLv(), 3);
  EXPECT_EQ(skill.GetUpAfterLv(), 5);
  card.LvUp();
  EXPECT_EQ(ToJson(card), R"({"ID":0,"Lv":1,"Progress":8})");
}

TEST_F(CollectionTest, AnOldDrawLevelIsConvertedOnceEvenIfTheGameIsThenKilled) {
  const struct {
    const char* version;
    int level, progress, expected;
  } cases[] = {{"3.6", 4, 7, 9}, {"3.6", 0, 0, 0}, {"3.7", 4, 7, 4}};
  for (const auto& [version, level, progress, expected] : cases) {
    GetModel<ModelLevelOfGacha>().Data.Lv = level;
    GetModel<ModelLevelOfGacha>().Data.Progress = progress;
    VersionSave::Save(version);
    // The relaunch converts the level, the frame after it gives the save its chance, and the kill
    // drops what was still in memory. If the new level were stored without a mark that it is
    // converted, the second load would convert the 9 again.
    RelaunchModels();
    Frames();
    KillAndLaunch();
    LoadModels();
    EXPECT_EQ(GetModel<ModelLevelOfGacha>().Data.Lv, expected) << version;
    EXPECT_EQ(GetModel<ModelLevelOfGacha>().Data.Progress, progress);
  }
}

TEST_F(CollectionTest, PendingDrawsAndTheOrderOfRunesSurviveASave) {
  GetModel<ModelOwnedCards>().InitGachaList = {101, 3};
  RuneProgressData& runes = GetModel<ModelRuneProgress>().Data;
  for (const int id : {9, 2}) runes.UnlockRune(id);
  // Rune 5 was never unlocked, so raising it adds no entry. Unlocking 2 a second time must not put
  // it back to level 0.
  for (const int id : {2, 5}) runes.LevelUpRune(id);
  runes.UnlockRune(2);

  RelaunchModels();
  EXPECT_EQ(GetModel<ModelOwnedCards>().InitGachaList, (std::vector{101, 3}));
  // The runes come back in the order they were unlocked, 9 before 2, and not sorted by number.
  EXPECT_EQ(GetModel<ModelRuneProgress>().Data._runeLevels, (OrderedMap<int, int>{{9, 0}, {2, 1}}));
}

TEST_F(CollectionTest, OnlyTheWornItemGivesItsMainEffectAndAllGiveTheirPassiveOne) {
  ListTwoRings();
  OwnedHeroData owned;
  // The first copy unlocks the ring and the others count as progress: 3 copies leave 2, and 1
  // leaves 0.
  EXPECT_EQ(owned.AddProgress(Ring, 2, 3).Progress, 2);
  EXPECT_EQ(owned.AddProgress(Ring, 1, 1).Progress, 0);
  // No table lists ring 77. It may be owned, but the totals below must pass over it.
  owned.AddProgress(Ring, 77, 1);
  owned.Equip(Ring, 1);
  // A slot holds one worn item, so this takes ring 1 off.
  owned.Equip(Ring, 2);
  // Ring 2 has the copies for a level. Ring 1 has none, and its LvUp must change nothing.
  for (OwnedEquipment& item : owned.GetSlotEquipmentData(Ring)) item.LvUp();

  EXPECT_EQ(owned.GetOwnedEquipment(Ring, 1)->Lv, 0);
  // Ring 2 at level 1 gives 0.5 + 1 × 1 = 1.5. Ring 1 is not worn and adds nothing here, though
  // its passive 0.25 does count in the 0.5 below.
  EXPECT_EQ(owned.GetHeroEquipmentEffect(EquipmentEffectType::HP), 1.5F);
  EXPECT_EQ(owned.GetHeroEquipmentEffect(EquipmentEffectType::Damage), 0);
  EXPECT_EQ(owned.GetEquipmentPassiveEffectTotal(EquipmentPassiveEffectType::AllVesksDamageRate), 0.5F);
}

TEST_F(CollectionTest, AnItemShownBeforeARestoreLevelsTheRestoredEntry) {
  ListTwoRings();
  Preferences::SetInt("CloudSaveKey", 1);
  auto& model = GetModel<ModelOwnedHero>();
  model.Data.AddProgress(Ring, 1, 3);
  // This copy outlives the record it came from, as an open window would. LvUp has to find the
  // entry by slot and id, since a pointer to the old entry would send the level into data that the
  // restore has replaced.
  OwnedEquipment shown = model.Data.GetEquipmentData(Ring, 1).value();
  model.CloudSave();
  model.CloudLoad();
  shown.LvUp();
  EXPECT_EQ(model.Data.GetOwnedEquipment(Ring, 1)->Lv, 1);
}

TEST_F(CollectionTest, ASavedLevelOrCountOfCopiesThatNoDrawCouldGiveIsDamage) {
  // Rows sit on both sides of a limit. A card at level 48 may have 49 copies left but not 50, and
  // 49 is its last level. The rows with the largest and smallest int matter because working out a
  // price from such a level would overflow, so the range has to be checked first.
  const DamageCase cases[] = {
      {IsDamage<OwnedCardListData>,
       R"({"OwnedCards": {"3": {"ID": 3, "Lv": 49}, "4": {"ID": 4, "Lv": 48, "Progress": 49},
                                        "9999": {"ID": 9999}}})",
       false},
      {IsDamage<OwnedCardListData>, R"({"OwnedCards": {"3": {"ID": 3, "Lv": -2147483648}}})", true},
      {IsDamage<OwnedCardListData>, R"({"OwnedCards": {"3": {"ID": 3, "Lv": 50}}})", true},
      {IsDamage<OwnedCardListData>, R"({"OwnedCards": {"3": {"ID": 3, "Lv": 48, "Progress": 50}}})", true},
      {IsDamage<OwnedCardListData>, R"({"OwnedCards": {"3": {"ID": 3, "Progress": -1}}})", true},
      {IsDamage<OwnedCardListData>, R"({"OwnedCards": {"3": {"ID": 4}}})", true},
      {IsDamage<OwnedCardListData>, R"({"OwnedCards": {"3": {"ID": 3, "Lv": "x"}}})", true},
      {IsDamage<OwnedCardListData>, R"({"OwnedCards": [3]})", true},

      {IsDamage<OwnedSkillListData>, R"({"Owneds": {"7": {"ID": 7, "Lv": 19}, "2": {"ID": 2}}, "Equipped": [7, 2]})",
       false},
      {IsDamage<OwnedSkillListData>, R"({"Owneds": {"7": {"ID": 7, "Lv": -2147483648}}})", true},
      {IsDamage<OwnedSkillListData>, R"({"Owneds": {"7": {"ID": 7, "Lv": 20}}})", true},
      {IsDamage<OwnedSkillListData>, R"({"Owneds": {"7": {"ID": 7, "Lv": 18, "Progress": 11}}})", true},
      {IsDamage<OwnedSkillListData>, R"({"Owneds": {"7": {"ID": 7}}, "Equipped": [7, 7]})", true},
      {IsDamage<OwnedSkillListData>, R"({"Owneds": {"7": {"ID": 7}}, "Equipped": [8]})", true},
      {IsDamage<OwnedSkillListData>,
       R"({"Owneds": {"1": {"ID": 1}, "2": {"ID": 2}, "3": {"ID": 3}, "4": {"ID": 4}}, "Equipped": [1, 2, 3, 4]})",
       true},

      {IsDamage<LevelOfGachaData>, R"({"Lv": 2, "Progress": 29})", false},
      {IsDamage<LevelOfGachaData>, R"({"Lv": 100000})", false},
      {IsDamage<LevelOfGachaData>, R"({"Lv": 2, "Progress": 30})", true},
      {IsDamage<LevelOfGachaData>, R"({"Lv": 2147483647})", true},
      {IsDamage<LevelOfGachaData>, R"({"Lv": 100001})", true},
      {IsDamage<LevelOfGachaData>, R"({"Lv": -1})", true},
      {IsDamage<LevelOfGachaData>, R"({"Progress": -1})", true},

      {IsDamage<OwnedHeroData>, R"({"Heroes": {"0": {"ID": 0}, "3": {"ID": 3, "IsEquipped": true}},
                                    "Equipments": {"5": {"1": {"ID": 1, "Lv": 10000, "Progress": 50015000}}}})",
       false},
      {IsDamage<OwnedHeroData>,
       R"({"Heroes": {"0": {"ID": 0, "IsEquipped": true}, "3": {"ID": 3, "IsEquipped": true}}})", true},
      {IsDamage<OwnedHeroData>, R"({"Heroes": {"5": {"ID": 6}}})", true},
      {IsDamage<OwnedHeroData>, R"({"Equipments": {"9": {}}})", true},
      {IsDamage<OwnedHeroData>, R"({"Equipments": {"5": {"1": {"ID": 1, "Lv": -2147483648}}}})", true},
      {IsDamage<OwnedHeroData>, R"({"Equipments": {"5": {"1": {"ID": 1, "Lv": 10001}}}})", true},
      {IsDamage<OwnedHeroData>, R"({"Equipments": {"5": {"1": {"ID": 1, "Progress": 50015001}}}})", true},
      {IsDamage<OwnedHeroData>, R"({"Equipments": {"5": {"1": {"ID": 2}}}})", true},
      {IsDamage<OwnedHeroData>,
       R"({"Equipments": {"5": {"1": {"ID": 1, "IsEquipped": true}, "2": {"ID": 2, "IsEquipped": true}}}})", true},

      {IsDamage<RuneProgressData>, R"({"_runeLevels": {"1": 3, "10": 1, "24": 0}})", false},
      {IsDamage<RuneProgressData>, R"({"_runeLevels": {"1": 4}})", true},
      {IsDamage<RuneProgressData>, R"({"_runeLevels": {"1": -1}})", true},
      {IsDamage<RuneProgressData>, R"({"_runeLevels": {"99": 0}})", true},
  };
  // A key that disagrees with the ID inside its entry is damage in each kind of record that has
  // both. An unknown id is treated by kind: card 9999 is accepted, while rune 99 is refused even
  // at level 0.
  ExpectDamage(cases);
}

TEST_F(CollectionTest, LevelsAndCopiesStopAtTheTopOfTheirRanges) {
  OwnedHeroData owned;
  // AddProgress returns the stored entry itself, so the count can be set just below the limit.
  // Five more copies then fill it up to the limit and the rest are lost.
  owned.AddProgress(Ring, 1, 1).Progress = OwnedEquipmentSaveData::kMostCopies - 1;
  EXPECT_EQ(owned.AddProgress(Ring, 1, 5).Progress, OwnedEquipmentSaveData::kMostCopies);

  LevelOfGachaData draws;
  draws.Lv = LevelOfGachaData::kMostLevel;
  // The copies would pay for another level, so it is the top of the range alone that makes CanLvUp
  // refuse.
  draws.Progress = draws.NeedCountForLvUp();
  EXPECT_FALSE(draws.CanLvUp());
}

TEST_F(CollectionTest, ANewPlayerHasTheFirstHeroSelected) {
  HeroInfo first;
  GetData<HeroListInfo>().Items = {first};
  OwnedHeroData owned;
  const OwnedHero hero = owned.GetSelectedHeroFirst().value();
  EXPECT_FALSE(hero.IsReaded());
  // With no hero equipped the selection is empty, and it does not fall back to the first hero.
  owned.UnEquipHero();
  EXPECT_FALSE(owned.GetSelectedHeroFirst());
  owned.EquipHero(hero);
  // Adding a hero after equipping it must neither drop the selection nor make the hero count as
  // unread again.
  owned.AddHero(hero.ID());
  EXPECT_TRUE(owned.GetSelectedHeroFirst().value().IsReaded());
}

}  // namespace
}  // namespace vesk
