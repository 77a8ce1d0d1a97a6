/*
 * Checks that currency and item balances keep within their limits, through spending, locks,
 * senseless amounts, saves and damaged saves. The fixture records the wallet's three events as
 * text in one list, so a test can compare both what happened and in which order. The last test
 * puts a view and a pop-up presenter around the same wallet and checks what the player sees.
 */
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using enum CurrencyKindDouble;
using Limits = std::numeric_limits<double>;
using testing::ElementsAre;

class WalletTest : public ModelsTest {
 protected:
  WalletTest() {
    Wallet().OnValueChanged.Add(
        [this](auto, double from, double to) { _heard.push_back(Format("{0}>{1}", from, to)); });
    Wallet().OnUseSuccess.Add([this] { _heard.emplace_back("paid"); });
    Wallet().OnUseFailure.Add([this] { _heard.emplace_back("refused"); });
  }

  static ModelWalletDouble& Wallet() { return GetModel<ModelWalletDouble>(); }

  // The events in the order they were raised, a change as "from>to". A successful payment is heard
  // as its change first and "paid" after it.
  std::vector<std::string> _heard;
};

TEST_F(WalletTest, SpendsUpToTheBalanceAndNoMore) {
  Wallet().Add(Gem, 10);
  EXPECT_FALSE(Wallet().TryUse(Gem, 11));
  EXPECT_TRUE(Wallet().TryUse(Gem, 10));
  // Spending nothing from an empty balance succeeds and still raises both events, hence the "0>0"
  // and the second "paid".
  EXPECT_TRUE(Wallet().TryUse(Gem, 0));
  EXPECT_THAT(_heard, ElementsAre("0>10", "refused", "10>0", "paid", "0>0", "paid"));
  EXPECT_EQ(Wallet().GetUsedCount(Gem), 10);
}

TEST_F(WalletTest, ALockRefusesSilentlyButLetsPaymentsIn) {
  Wallet().Lock(Gem);
  Wallet().Add(Gem, 5);
  // Under the lock the balance cannot be set, and the refused payment raises no failure event, so
  // the 5 gems added are the one change heard. They are still there to pay from after the unlock.
  Wallet().SetCount(Gem, 0);
  EXPECT_FALSE(Wallet().TryUse(Gem, 1));
  EXPECT_THAT(_heard, ElementsAre("0>5"));
  Wallet().Unlock(Gem);
  EXPECT_TRUE(Wallet().TryUse(Gem, 1));
}

TEST_F(WalletTest, SenselessAmountsChangeNothing) {
  Wallet().Add(Cash, 7);
  for (const double amount : {-1.0, Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
    Wallet().Add(Cash, amount);
    EXPECT_FALSE(Wallet().TryUse(Cash, amount));
    // Minus one is tried with Add and TryUse alone. NaN compares unequal to it, so it does reach
    // SetCount, as the infinities do.
    if (amount != -1) Wallet().SetCount(Cash, amount);
    EXPECT_EQ(Wallet().GetCount(Cash), 7) << amount;
  }
}

TEST_F(WalletTest, BalancesStopAtTheLargestValueAndSurviveASave) {
  constexpr int kMost = kMostAmount<int>;
  for (int i = 0; i < 2; ++i) {
    // The second round would carry the double to infinity and the item count to twice kMost less
    // 2. Both have to stop at their maximum, and the relaunch shows that such a maximum can be
    // read back.
    Wallet().Add(Cash, Limits::max());
    GetModel<ModelInventory>().Add(InventoryItemKind::AdSkipTicket, kMost - 1);
  }
  RelaunchModels();
  EXPECT_EQ(Wallet().GetCount(Cash), Limits::max());
  EXPECT_EQ(GetModel<ModelInventory>().GetCount(InventoryItemKind::AdSkipTicket), kMost);
}

TEST_F(WalletTest, ASavedKindOrAmountThatNoWalletHoldsIsDamage) {
  using Balances = ModelWalletDouble::Amounts;
  using Items = ModelInventory::Amounts;
  // The last field tells whether the text counts as damage. Zero and the largest amounts pass;
  // negative amounts, unlisted kinds, numbers in quotes, a list instead of an object and a
  // fraction of an item do not.
  const DamageCase cases[] = {
      {IsDamage<Balances>, R"({"10": 0, "100": 55.5, "10001": 1.7976931348623157e308})", false},
      {IsDamage<Balances>, R"({"100": -1})", true},
      {IsDamage<Balances>, R"({"100": -2147483648})", true},
      {IsDamage<Balances>, R"({"100": "nan"})", true},
      {IsDamage<Balances>, R"({"100": "inf"})", true},
      {IsDamage<Balances>, R"({"100": "7"})", true},
      {IsDamage<Balances>, R"({"999": 5})", true},
      {IsDamage<Balances>, "[7]", true},
      {IsDamage<Items>, R"({"10": 1, "3": 1000000000})", false},
      {IsDamage<Items>, R"({"10": -1})", true},
      {IsDamage<Items>, R"({"10": 1000000001})", true},
      {IsDamage<Items>, R"({"10": 2147483647})", true},
      {IsDamage<Items>, R"({"7": 1})", true},
      {IsDamage<Items>, R"({"10": 1.5})", true},
  };
  ExpectDamage(cases);

  const auto gems = [] { return Wallet().GetCount(Gem); };
  // Asking for the gem balance is enough to bring out damage in the spent totals, and even in the
  // inventory's record.
  EXPECT_TRUE(IsDamageTo(gems, ModelWalletDouble::SAVE_KEY_USED, R"({"100": -1})"));
  EXPECT_TRUE(IsDamageTo(gems, ModelInventory::SAVE_KEY, R"({"10": -1})"));
}

TEST_F(WalletTest, StartingAmountsAreOnlyForAWalletThatWasNeverSaved) {
  WriteContent("tables/purse.json", R"({"type": "ModelWalletDouble", "defaultItemCounts": [
      {"ItemKind": "Potion", "Count": {"type": "RCValueDouble", "Key": "potions", "DefaultValue": 4}}]})");
  EXPECT_EQ(Assets::Get().Load<ModelWalletDouble>("purse").GetCount(Potion), 4);
  // From here on a save exists, so the default of 4 is not handed out a second time.
  Relaunch();
  EXPECT_EQ(Assets::Get().Load<ModelWalletDouble>("purse").GetCount(Potion), 0);
}

TEST_F(WalletTest, TheViewFollowsItsOwnKindAndOnlyALackOfGemsOpensThePopUp) {
  LoadScene(R"(<node name="cash"><Label/><WalletViewDouble WalletKind="Cash" text="."/></node>
               <node name="pop-ups"><PopUpManager/><WalletPresenter/>
                 <node name="lack" active="false"><PopUpDefault key="ITEM_LACK"/></node>
               </node>)");
  Frames();
  Wallet().Add(Cash, 1234.5);
  Wallet().Add(Gem, 3);
  EXPECT_EQ(At<Label>("cash").Text(), "1.2K");
  // The view misses this change while its node is inactive, so it has to read the balance again
  // when it is switched on, without waiting for another event.
  At("cash").SetActive(false);
  Wallet().SetCount(Cash, 12);
  At("cash").SetActive(true);
  EXPECT_EQ(At<Label>("cash").Text(), "12");

  // Both payments fail, but a lack of potions leaves the screen alone, while 4 gems asked of 3
  // open the pop-up.
  Wallet().TryUse(Potion, 1);
  EXPECT_FALSE(PopUpManager::Instance()->HasOpen());
  Wallet().TryUse(Gem, 4);
  EXPECT_TRUE(PopUpManager::Instance()->HasOpen());
}

}  // namespace
}  // namespace vesk
