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
    const auto ring = [](const std::string& id, const std::string& value) {
      return R"({"slot": "Ring", "icon": "icons/coin", "effect": {"EffectType": "HP"}, "valueAdd": 1,
                 "effectPassive": {"EffectType": "AllVesksDamageRate", "DescriptionKey": "full"},
                 "valuePassiveBase": 0.25, "id": )" +
             id + R"(, "valueBase": )" + value + "}";
    };
    WriteContent("tables/rings.json", R"({"type": "EquipmentListInfo", "Items": [{"Slot": "Ring", "Items": [)" +
                                          ring("1", "0.25") + "," + ring("2", "0.5") + "]}]}");
    GetData<EquipmentListInfo>().Items = Assets::Get().Load<EquipmentListInfo>("rings").Items;
  }
};

TEST_F(CollectionTest, CopiesBuyLevelsAtEachKindsOwnPrices) {
  OwnedCardData card;
  OwnedSkillData skill;
  card.Progress = skill.Progress = 10;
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
  for (const int id : {2, 5}) runes.LevelUpRune(id);
  runes.UnlockRune(2);

  RelaunchModels();
  EXPECT_EQ(GetModel<ModelOwnedCards>().InitGachaList, (std::vector{101, 3}));
  EXPECT_EQ(GetModel<ModelRuneProgress>().Data._runeLevels, (OrderedMap<int, int>{{9, 0}, {2, 1}}));
}

TEST_F(CollectionTest, OnlyTheWornItemGivesItsMainEffectAndAllGiveTheirPassiveOne) {
  ListTwoRings();
  OwnedHeroData owned;
  EXPECT_EQ(owned.AddProgress(Ring, 2, 3).Progress, 2);
  EXPECT_EQ(owned.AddProgress(Ring, 1, 1).Progress, 0);
  owned.AddProgress(Ring, 77, 1);
  owned.Equip(Ring, 1);
  owned.Equip(Ring, 2);
  for (OwnedEquipment& item : owned.GetSlotEquipmentData(Ring)) item.LvUp();

  EXPECT_EQ(owned.GetOwnedEquipment(Ring, 1)->Lv, 0);
  EXPECT_EQ(owned.GetHeroEquipmentEffect(EquipmentEffectType::HP), 1.5F);
  EXPECT_EQ(owned.GetHeroEquipmentEffect(EquipmentEffectType::Damage), 0);
  EXPECT_EQ(owned.GetEquipmentPassiveEffectTotal(EquipmentPassiveEffectType::AllVesksDamageRate), 0.5F);
}

TEST_F(CollectionTest, AnItemShownBeforeARestoreLevelsTheRestoredEntry) {
  ListTwoRings();
  Preferences::SetInt("CloudSaveKey", 1);
  auto& model = GetModel<ModelOwnedHero>();
  model.Data.AddProgress(Ring, 1, 3);
  OwnedEquipment shown = model.Data.GetEquipmentData(Ring, 1).value();
  model.CloudSave();
  model.CloudLoad();
  shown.LvUp();
  EXPECT_EQ(model.Data.GetOwnedEquipment(Ring, 1)->Lv, 1);
}

TEST_F(CollectionTest, ANewPlayerHasTheFirstHeroSelected) {
  HeroInfo first;
  GetData<HeroListInfo>().Items = {first};
  OwnedHeroData owned;
  const OwnedHero hero = owned.GetSelectedHeroFirst().value();
  EXPECT_FALSE(hero.IsReaded());
  owned.UnEquipHero();
  EXPECT_FALSE(owned.GetSelectedHeroFirst());
  owned.EquipHero(hero);
  owned.AddHero(hero.ID());
  EXPECT_TRUE(owned.GetSelectedHeroFirst().value().IsReaded());
}

}  // namespace
}  // namespace vesk
