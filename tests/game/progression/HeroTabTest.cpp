/*
 * Covers the hero tab: drawing heroes, choosing one, wearing and levelling equipment, and what all
 * of that does to the hero in battle. Most tests set the story and the collection in the models,
 * walk through the tab's pop-ups and then check the models or the labels. For the effects of
 * equipment the hero is sent into a battle, and the unit's numbers are compared with a battle
 * without the piece or with a soldier walking beside it. Ratios are used there, so the base values
 * of the tables may change without breaking the tests.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/Move.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/MasterDatas/Heroes/HeroListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/PopUps/Heroes/PopUpHeroList.h"
#include "tests/game/progression/ProgressionTest.h"

namespace vesk {
namespace {

using testing::HasSubstr;

/// The first story in which the hero tab is open.
constexpr int kHeroStory = 14;
// The unit id that tells the hero apart from the soldiers in the battle's player list.
constexpr int kHeroUnitId = 99;

class HeroTabTest : public ProgressionTest {
 protected:
  static OwnedHeroData& Heroes() { return GetModel<ModelOwnedHero>().Data; }
  static double Potions() { return Wallet().GetCount(CurrencyKindDouble::Potion); }
  static void SetPotions(double potions) { Wallet().SetCount(CurrencyKindDouble::Potion, potions); }
  static double Cost() { return GameConstant::Get().HeroGachaCost; }
  static const std::vector<Ref<HeroInfo>>& Catalogue() { return GetData<HeroListInfo>().Items; }
  // Leaves one hero to draw, which makes the next draw certain. An id that no hero has, such as
  // -1, makes the player own all of them.
  static void OwnAllBut(int missing) {
    for (const Ref<HeroInfo>& hero : Catalogue()) {
      if (hero->ID() != missing) Heroes().AddHero(hero->ID());
    }
  }

  // The story has to be set before the taps, since it decides whether the sub-tab can be opened.
  void LaunchAtHeroes() {
    Launch();
    Stage().Timeline = kHeroStory;
    you.Tap("tab-card");
    you.Tap("subtab-heroes");
    session.Wait(0.3);
  }
  void OpenHeroList() {
    you.Tap("open-heroes");
    you.Until("HERO_LIST/close");
  }
  std::string TextOf(std::string_view path) { return session.Look().Find(path)->Get<Label>().Text(); }

  /// Sends the chosen hero out in a battle and reads the hero's hit points and damage.
  std::pair<double, double> HeroInBattle() {
    // A call from another tab has to go back to the battle tab first; right after a launch the
    // battle button may already be there.
    if (you.IsReady("tab-battle")) you.Tap("tab-battle");
    you.Tap("battle-button");
    you.Until("hero");
    you.Tap("hero");
    // The list can hold empty entries, so each one is tested before use.
    for (const Ref<Soldier>& unit : StageReferrence::Instance()->PlayerList) {
      if (unit && unit->ID == kHeroUnitId) return {unit->HP(), unit->GetDamage()};
    }
    // Records the failure and returns zeros, so the caller's own checks still run.
    ADD_FAILURE() << "no hero on the road";
    return {};
  }

  /// How much faster than a soldier of the deck's first kind the hero walks beside it, in the battle on the screen.
  float HeroPace() {
    // Expects a battle already on the screen and starts none itself, so the same measure serves a
    // story battle and a dungeon.
    you.Until("hero");
    you.Tap("hero");
    you.Until("spawn-0");
    you.Tap("spawn-0");
    // Both units need a moment on the road before their last stride says anything.
    session.Wait(0.1);
    float hero = 0;
    float soldier = 0;
    // Strides of the same moment are compared, so the length of the frame cancels out. The guard
    // below keeps a missing soldier from causing a division by zero.
    for (const Ref<Soldier>& unit : StageReferrence::Instance()->PlayerList) {
      (unit->ID == kHeroUnitId ? hero : soldier) = unit->GetNode().Get<Move>().LastStride();
    }
    EXPECT_GT(soldier, 0) << "nobody walks beside the hero";
    return soldier > 0 ? hero / soldier : 0;
  }
};

TEST_F(HeroTabTest, ADrawThatCannotBringAHeroDoesNothingAtAll) {
  LaunchAtHeroes();
  const struct {
    double potions;
    bool isAllOwned;
    // The order matters: owning every hero cannot be undone within the launch, so that case comes
    // last. It has twice the price, which leaves the full collection as the only reason to refuse.
    const char* why;
  } cases[] = {{Cost() - 1, false, "short of potions"}, {Cost() * 2, true, "every hero owned"}};
  for (const auto& [potions, isAllOwned, why] : cases) {
    if (isAllOwned) OwnAllBut(-1);
    SetPotions(potions);
    const std::size_t owned = Heroes().Heroes.size();
    OpenHeroList();
    // The button is gone once nothing is left to draw, so that case asks the list itself.
    if (isAllOwned) {
      you.ExpectAbsent("HERO_LIST/draw");
      you.Expect("HERO_LIST/all-owned");
      session.Look().Find("HERO_LIST")->Get<PopUpHeroList>().Gacha();
    } else {
      you.Tap("HERO_LIST/draw");
    }
    EXPECT_EQ(Potions(), potions) << why;
    EXPECT_EQ(Heroes().Heroes.size(), owned) << why;
    EXPECT_FALSE(Shows("HERO_GACHA_RESULT/close")) << why;
    EXPECT_FALSE(Shows("lock-notice")) << why;
    you.Tap("HERO_LIST/close");
  }
}

TEST_F(HeroTabTest, TheDrawnHeroAndTheSpendAreOnDiskBeforeTheRevealAndTheHeroWaitsToBeChosen) {
  LaunchAtHeroes();
  // Hero 3 is the only one left, so the draw is known in advance and can be looked up after the
  // restart.
  OwnAllBut(3);
  SetPotions(Cost() + 5);
  OpenHeroList();
  you.Tap("HERO_LIST/draw");
  // Killed straight after the tap, with no wait. The hero and the payment must be saved before the
  // reveal starts, or a player who quits during it would lose one of them.
  session.Kill();
  session.Launch();
  you.Until("battle-button");
  EXPECT_EQ(Potions(), 5);
  ASSERT_TRUE(Heroes().Heroes.Contains(3));
  EXPECT_FALSE(Heroes().Heroes.At(3).IsRead);
  EXPECT_FALSE(Heroes().Heroes.At(3).IsEquipped);
  // The hero chosen before the draw is still chosen; the new one is only owned and unread.
  EXPECT_TRUE(Heroes().GetSelectedHeroFirst());
}

TEST_F(HeroTabTest, EveryMissingHeroIsAsLikelyAndNoOwnedOneComes) {
  Launch();
  std::map<int, int> drawn;
  constexpr int kDraws = 600;
  // DrawHero picks without adding to the collection, so the same heroes stay missing for all 600
  // draws and the shares can be compared.
  for (int i = 0; i < kDraws; ++i) ++drawn[PopUpHeroList::DrawHero()->ID()];
  EXPECT_EQ(drawn.count(0), 0);
  EXPECT_EQ(drawn.size(), Catalogue().size() - 1);
  // The expected share is a whole number, as the division is between integers. Each hero may
  // differ from it by 40 draws.
  for (const auto& [id, count] : drawn) EXPECT_NEAR(count, kDraws / (Catalogue().size() - 1), 40) << id;
  OwnAllBut(-1);
  // With nobody missing the result is null, so callers have to test it before use.
  EXPECT_EQ(PopUpHeroList::DrawHero(), nullptr);
}

TEST_F(HeroTabTest, OpeningTheTabReadsTheChosenHeroAndAnotherIsChosenThroughItsProfile) {
  Launch();
  // Marked unread by hand, so the check after opening the tab shows that the opening itself reads
  // the chosen hero.
  Heroes().Heroes.At(0).IsRead = false;
  Heroes().AddHero(2);
  Stage().Timeline = kHeroStory;
  you.Tap("tab-card");
  you.Tap("subtab-heroes");
  EXPECT_TRUE(Heroes().Heroes.At(0).IsRead);
  OpenHeroList();
  you.Expect("HERO_LIST/hero-0/chosen");
  // Opening the tab reads the chosen hero alone. Hero 2 keeps the badge until the profile is
  // opened.
  you.Expect("HERO_LIST/hero-2/portrait/badge");
  you.Tap("HERO_LIST/hero-2");
  you.Until("HERO_EQUIP/choose");
  you.Tap("HERO_EQUIP/choose");
  EXPECT_EQ(Heroes().GetSelectedHeroFirst()->ID(), 2);
  EXPECT_TRUE(Heroes().Heroes.At(2).IsRead);
  you.ExpectAbsent("HERO_LIST/hero-2/portrait/badge");
  you.ExpectAbsent("HERO_LIST/hero-0/chosen");
}

TEST_F(HeroTabTest, WhatTheTabSaysTheHeroWearsIsWhatTheBattlesHeroGets) {
  Launch();
  Stage().Timeline = kHeroStory;
  // The hero without equipment is the measure for the second battle, so this has to come before
  // any piece is added.
  const auto [hp, damage] = HeroInBattle();
  // Leaves the battle, so the tabs can be reached again.
  session.Relaunch();
  you.Until("battle-button");

  // Armour for health and a sword for damage, each levelled once with its copies and worn through its profile.
  Heroes().AddProgress(EquipmentSlot::Armor, 1, 3);
  Heroes().AddProgress(EquipmentSlot::Weapon, 1, 3);
  you.Tap("tab-card");
  you.Tap("subtab-heroes");
  for (const char* slot : {"slot-armor", "slot-weapon"}) {
    you.Tap(slot);
    you.Until("EQUIPMENT_LIST/item-1");
    you.Tap("EQUIPMENT_LIST/item-1");
    you.Until("EQUIPMENT_PROFILE/upgrade");
    // The level is bought before the piece is put on, and the boosts below are those of the second
    // level.
    you.Tap("EQUIPMENT_PROFILE/upgrade");
    you.Tap("EQUIPMENT_PROFILE/equip");
    you.Tap("EQUIPMENT_PROFILE/close");
    you.Until("EQUIPMENT_LIST/close");
    you.Tap("EQUIPMENT_LIST/close");
  }
  you.Expect("boosts", "damage +26%, HP +32%");
  const auto [wornHp, wornDamage] = HeroInBattle();
  // The worn pieces' own effects, and the pieces' passive effects on every Vesk, the hero too: +3% each.
  EXPECT_NEAR(wornHp / hp, 1.32 * 1.03, 1e-4);
  EXPECT_NEAR(wornDamage / damage, 1.26 * 1.03, 1e-4);
}

TEST_F(HeroTabTest, AWornRingSpeedsTheHeroInAStoryBattleButNotInADungeon) {
  Launch();
  Stage().Timeline = kHeroStory;
  Heroes().AddProgress(EquipmentSlot::Ring, 1, 1);
  Heroes().Equip(EquipmentSlot::Ring, 1);
  const float ring = Heroes().GetHeroEquipmentEffect(EquipmentEffectType::MoveSpeed);
  // A ring without speed would make both battles expect a pace of 1 and prove nothing.
  ASSERT_GT(ring, 0);

  you.Tap("battle-button");
  EXPECT_NEAR(HeroPace(), 1 + ring, 1e-4) << "a story battle";
  session.Relaunch();
  you.Until("battle-button");

  you.Tap("tab-dungeon");
  you.Until("tile-0");
  you.Tap("tile-0");
  you.Until("DUNGEON_SELECT/enter");
  you.Tap("DUNGEON_SELECT/enter");
  // The same hero beside a soldier of the same deck slot now walks exactly as fast, so the ring's
  // speed is left out in a dungeon.
  EXPECT_NEAR(HeroPace(), 1, 1e-4) << "a dungeon";
}

TEST_F(HeroTabTest, APieceLevelsUpWithoutTheCelebrationOfTheOtherProfiles) {
  LaunchAtHeroes();
  Heroes().AddProgress(EquipmentSlot::Weapon, 1, 3);
  you.Tap("slot-weapon");
  you.Until("EQUIPMENT_LIST/item-1");
  you.Tap("EQUIPMENT_LIST/item-1");
  you.Until("EQUIPMENT_PROFILE/upgrade");
  you.Tap("EQUIPMENT_PROFILE/upgrade");
  // The level-up itself must have happened; otherwise the missing celebration below would mean
  // nothing.
  you.Expect("EQUIPMENT_PROFILE/piece", "Lv.2");
  EXPECT_FALSE(Shows("EQUIPMENT_PROFILE/level-up"));
  EXPECT_FALSE(session.Look().Get("EQUIPMENT_PROFILE/upgrade/sparks").Get<ParticleSystem>().IsPlaying());
  you.Tap("EQUIPMENT_PROFILE/close");
  // The list behind the profile has to show the new level too, without being opened again.
  you.Expect("EQUIPMENT_LIST/item-1", "Lv.2");
}

TEST_F(HeroTabTest, TheTotalBoostListsOnlyWhatGivesSomethingInTenthsOfAPerCent) {
  LaunchAtHeroes();
  // A common sword at its 24th level gives every Vesk 1% + 23 x 0.5% damage.
  Heroes().AddProgress(EquipmentSlot::Weapon, 0, 1);
  // Levels are stored from 0, so 23 is the 24th: 1 + 23 x 0.5 = 12.5. The half also shows that the
  // label keeps its tenths.
  Heroes().GetOwnedEquipment(EquipmentSlot::Weapon, 0)->Lv = 23;
  you.Tap("equipment-info");
  you.Until("HERO_EQUIPMENT_TOTAL_BOOST/close");
  you.Expect("HERO_EQUIPMENT_TOTAL_BOOST/boost-1", "All Vesks damage +12.5%");
  // One common sword gives a single boost, and kinds that add nothing must not take up a row.
  you.ExpectAbsent("HERO_EQUIPMENT_TOTAL_BOOST/boost-2");
}

}  // namespace
}  // namespace vesk
