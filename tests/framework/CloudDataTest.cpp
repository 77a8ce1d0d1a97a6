/*
 * Checks how values travel between the device's storage and the cloud copy. A save lands locally
 * and, if the sign-in and restore flags allow it, also in the cloud in an encoded form. The tests
 * read the cloud store directly to see that form, and kill or relaunch the engine to see what
 * survived. Frames have to run before a local save outlives a kill.
 */
#include "framework/CloudSave/CloudData.h"

#include "framework/CloudSave/Base64.h"
#include "platform/Cloud.h"
#include "platform/Storage.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using platform::CloudValue;

struct Purse {
  void Describe(Fields& f) {
    f("coins", coins);
    f("cards", cards);
  }

  double coins = 0;
  OrderedMap<int, std::string> cards;
};

class CloudDataTest : public EngineTest {
 protected:
  static CloudData& Data() { return CloudData::Instance(); }
  static std::optional<CloudValue> InCloud(const std::string& key) { return Platform().cloud->Find(key); }
  static void SignIn() { Preferences::SetInt("CloudSaveKey", 1); }
};

TEST_F(CloudDataTest, ValuesReachTheDiskWithTheirFrameAndComeBackExactly) {
  // The sum 0.1 + 0.2 is not exactly the double 0.3, so a number written with too few digits would
  // come back different.
  const Purse purse{.coins = 0.1 + 0.2, .cards = {{9, "nine"}, {2, "two"}}};
  const DateTime moment = DateTime(2027, 1, 4) + TimeSpan(1);
  Data().Save("purse", purse);
  Data().Save("moment", moment);
  Data().SavePrefs("flag", 3);
  Frames();
  // Saved after the last frame that ran, so the kill must lose it.
  Data().Save("late", true);
  KillAndLaunch();

  EXPECT_EQ(Data().Load("purse", Purse()).coins, purse.coins);
  EXPECT_EQ(Data().Load("purse", Purse()).cards, purse.cards);
  EXPECT_EQ(Data().Load("moment", DateTime()), moment);
  EXPECT_EQ(Preferences::GetInt("flag"), 3);
  EXPECT_FALSE(Data().KeyExists("late"));
}

TEST_F(CloudDataTest, MirrorsOnlyWhenSignedInWithNoRestorePendingOrDuringAFullPush) {
  // The last two rows differ only in the full push, which lets a value through although a restore
  // is pending.
  const struct {
    int signedIn, restorePending;
    bool fullPush, mirrored;
  } cases[] = {{0, 0, false, false}, {1, 0, false, true}, {1, 1, false, false}, {1, 1, true, true}};
  int number = 0;
  for (const auto& [signedIn, restorePending, fullPush, mirrored] : cases) {
    Preferences::SetInt("CloudSaveKey", signedIn);
    Preferences::SetInt("CLOUD_LOAD", restorePending);
    Data().isAllLoading = fullPush;
    // A fresh key for each row keeps an earlier row's mirrored value from answering for a later
    // one.
    const std::string key = "key" + std::to_string(++number);
    Data().Save(key, Purse());
    EXPECT_TRUE(Data().KeyExists(key));
    EXPECT_EQ(InCloud(key).has_value(), mirrored) << key;
  }
}

TEST_F(CloudDataTest, TheCloudHoldsEscapedTextsAndBase64AndReadsSentinelsAsAbsent) {
  SignIn();
  const std::string text = R"(a\"b"c)";
  Data().Save("text", text);
  Data().Save("list", std::vector{1, 2});
  Data().SavePrefs("count", 0);
  // The pair \" turns into _*_ and the bare quote gains a backslash, so the two stay distinct when
  // read back.
  EXPECT_EQ(InCloud("text"), CloudValue(R"(a_*_b\"c)"));
  EXPECT_EQ(InCloud("list"), CloudValue("WzEsMl0="));
  EXPECT_EQ(Data().LoadCloud("text", std::string()), text);
  EXPECT_EQ(Data().LoadCloud("list", std::vector<int>()), std::vector({1, 2}));
  EXPECT_EQ(Data().LoadCloud("unknown", 5), 5);

  EXPECT_TRUE(Data().KeyExistsCloud<int>("count"));
  Data().DeleteKeyCloud<int>("count");
  EXPECT_FALSE(Data().KeyExistsCloud<int>("count"));
  EXPECT_TRUE(Preferences::HasKey("count"));
}

TEST_F(CloudDataTest, ADamagedCloudRecordIsAnErrorAndNoReasonToDistrustTheDevice) {
  // The first is no Base64 at all; the second decodes to JSON whose cards is a number where a map
  // is expected.
  for (const std::string& damaged : {std::string("not Base64"), ToBase64(R"({"coins": 2, "cards": 3})")}) {
    Platform().cloud->Set("purse", damaged);
    EXPECT_THROW(Data().LoadCloud("purse", Purse()), DataError);
  }
  EXPECT_FALSE(Platform().storage->NeedsRecovery());
}

TEST_F(CloudDataTest, AnUnreadableValueStartsTheGameAnewFromTheSpareAndItsDefaultGoesNowhere) {
  SignIn();
  Data().Save("purse", Purse{.coins = 7});
  Relaunch();
  Frames();
  // Puts a string where a Purse is expected, so the load after the next launch fails and hands out
  // the default.
  Data().SaveLocal("purse", std::string("seven"));
  Frames();
  KillAndLaunch();

  const auto mirrored = InCloud("purse");
  // Saving a loaded value straight back is how a default could overwrite the good cloud copy.
  Data().Save("purse", Data().Load("purse", Purse()));
  EXPECT_EQ(InCloud("purse"), mirrored);
  Frames();
  EXPECT_EQ(Data().Load("purse", Purse()).coins, 7);
  EXPECT_EQ(Platform().storage->TakeNotice(), platform::StorageNotice::RestoredFromSpare);
}

}  // namespace
}  // namespace vesk
