/*
 * Plays the cloud restore through from the sign-in button to the saved records, on several devices
 * that share one cloud folder. A typical test makes progress on the first device, picks up a
 * second one, signs in there and compares its state with the cloud's. The others kill the session,
 * hang or fail the service, or damage the cloud copy on the way. What they guard is that a restore
 * is applied wholly or not at all, and once, so that later play is never overwritten.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Common/ModelSoundActive.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/Base64.h"
#include "framework/CloudSave/CloudSaveManager.h"
#include "game/CloudSave/CloudLoad.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "platform/Cloud.h"
#include "platform/desktop/storage/Files.h"
#include "tools/playtest/Player.h"
#include "tools/support/Checkout.h"
#include "tools/support/TempFolder.h"

namespace vesk {
namespace {

using platform::ServiceMode;

// Looked up at each call, since a relaunch builds the models anew and a reference kept from before
// it would be out of date.
PlayerDeckData& Deck() { return GetModel<ModelPlayerDeck>().Data; }

/// Devices with data folders of their own and one cloud folder. One is in use at a time.
class CloudRestoreTest : public testing::Test {
 protected:
  // Quits the last session as well, so its faults are counted like those of the sessions before
  // it.
  void TearDown() override { PutDown(); }

  void PickUp(const std::string& device, const std::string& cloud = "cloud") {
    // The device in use must quit before the next one starts, because both work on the same cloud
    // folder.
    PutDown();
    _session.emplace(LaunchOptions{.contentFolders = {CheckoutPath("tests/content"), CheckoutPath("content")},
                                   .firstScene = "CloudRestore",
                                   .dataDir = _root.Path() / device,
                                   .cloudDir = _root.Path() / cloud});
    PopUpManager::Instance()->Open(PopUpKey::SETTING);
    _session->Wait(1);
  }

  void PutDown() {
    if (!_session) return;
    // The session object stays in place after it quits, so putting a device down twice quits it
    // twice. The kill test does so when it copies the cloud before the next PickUp.
    _session->Quit();
    EXPECT_EQ(_session->Faults(), 0);
  }

  Player You() { return Player(*_session); }

  /// As the loading scene does at every launch.
  void Launch(void (PlaySession::*stop)()) {
    (*_session.*stop)();
    // A restore left pending by the previous run goes on from this call, not from the launch
    // itself. One test relies on that and mends the cloud file between the two.
    CloudLoad::Instance()->Login();
  }

  void SignIn() {
    You().Tap("login");
    _session->Wait(2);
  }

  /// Progress is made both before the sign-in, which the full push carries, and after it, which is mirrored.
  void PlayOnFirstDevice() {
    PickUp("first");
    Deck().SetRank(3);
    CloudData::Instance().SavePrefs("IsTutorialEnded", 1);
    SignIn();
    GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::Gem, 321);
    CloudData::Instance().Save("StoryupPurchaseFource", true);
  }

  // Declared before the session, so that it is destroyed after it and the folders outlast the
  // session that uses them.
  TempFolder _root;
  std::optional<PlaySession> _session;
};

TEST_F(CloudRestoreTest, TheSecondDeviceGetsTheFirstOnesProgressIntoTheRecordsThatItsScreensHold) {
  PlayOnFirstDevice();
  PickUp("second");
  const DateTime bought(2027, 1, 2);
  // The first device saved neither this value nor the next, so the cloud has nothing for them when
  // the restore comes.
  CloudData::Instance().Save("PURCHASE_ONE_TIME_PACK", true);
  CloudData::Instance().Save("StoryupPurchaseTime", bought);
  CloudData::Instance().SavePrefs("speedUpTry", 1);
  // Taken before the sign-in on purpose: the restore has to fill this same object and keep its
  // handlers, because screens hold on to it.
  PlayerDeckData& held = Deck();
  held.OnRankUp.Add([] {});
  SignIn();

  EXPECT_EQ(held.SoldierGrade, 3);
  EXPECT_TRUE(held.OnRankUp.HasHandlers());
  EXPECT_EQ(Preferences::GetInt("IsTutorialEnded"), 1);
  You().Expect("gems", "321");
  You().ExpectAbsent("SETTING");
  You().ExpectAbsent("blocker");
  // A flag that the cloud lacks stays as it was, but the three loose values are the cloud's even where it lacks them.
  EXPECT_EQ(Preferences::GetInt("speedUpTry"), 1);
  // The fallback passed here is the opposite of the expected result, so a value merely missing
  // after the restore would fail the check.
  EXPECT_FALSE(CloudData::Instance().Load("PURCHASE_ONE_TIME_PACK", true));
  EXPECT_EQ(CloudData::Instance().Load("StoryupPurchaseTime", bought), DateTime::MinValue());
  EXPECT_TRUE(CloudData::Instance().Load("StoryupPurchaseFource", false));
}

TEST_F(CloudRestoreTest, TheLoginBonusDaysStayEachDevicesOwnSoThatNoneShowsTheBonusTwiceADay) {
  PickUp("first");
  CloudData::Instance().Save("LAST_LOGIN_OPEN_TIME", DateTime::Now().AddDays(-2));
  CloudData::Instance().Save("LOGIN_BONUS_COUNT", 2);
  SignIn();
  // The full push at the sign-in has to leave these two keys out, although the device had already
  // saved both.
  EXPECT_EQ(Platform().cloud->Find("LAST_LOGIN_OPEN_TIME"), std::nullopt);
  EXPECT_EQ(Platform().cloud->Find("LOGIN_BONUS_COUNT"), std::nullopt);
  // A day claimed after the sign-in is mirrored like any other value.
  CloudData::Instance().Save("LAST_LOGIN_OPEN_TIME", DateTime::Now().AddDays(-1));
  CloudData::Instance().Save("LOGIN_BONUS_COUNT", 3);

  PickUp("second");
  const DateTime today = DateTime::Now();
  CloudData::Instance().Save("LAST_LOGIN_OPEN_TIME", today);
  CloudData::Instance().Save("LOGIN_BONUS_COUNT", 5);
  SignIn();
  // The cloud holds yesterday and 3 by now, yet the second device keeps its own day and its count
  // of 5.
  EXPECT_EQ(CloudData::Instance().Load("LAST_LOGIN_OPEN_TIME", DateTime::MinValue()), today);
  EXPECT_EQ(CloudData::Instance().Load("LOGIN_BONUS_COUNT", 0), 5);
}

TEST_F(CloudRestoreTest, ACrashAsTheRestoreEndsDoesNotBringTheOldStateBack) {
  PlayOnFirstDevice();
  PickUp("second");
  You().Tap("login");
  // Without a restore under way the loop below would end at once and the kill would prove nothing.
  ASSERT_TRUE(CloudSaveManager::IsCloudLoadWait());
  // The bound of 200 frames keeps a restore that never ends from hanging the test.
  for (int frame = 0; frame < 200 && CloudSaveManager::IsCloudLoadWait(); ++frame) _session->Frames();
  // The kill comes in the first frame that no longer reports a pending restore, with no orderly
  // quit to save anything. The restored state must therefore be on disk by the time the flag
  // falls.
  _session->KillAndLaunch();

  EXPECT_FALSE(CloudSaveManager::IsCloudLoadWait());
  EXPECT_EQ(Deck().SoldierGrade, 3);
  You().ExpectAbsent("login");
}

TEST_F(CloudRestoreTest, AKillAtAnyFrameOfTheRestoreNeitherLosesItNorAppliesItAgainOverLaterPlay) {
  PlayOnFirstDevice();
  // The first device has to be down before its cloud folder is copied for each run.
  PutDown();
  // Each device has a cloud of its own, so that what one plays after its restore reaches no other.
  const auto tapLogin = [this](const std::string& name) {
    std::filesystem::copy(_root.Path() / "cloud", _root.Path() / ("cloud-" + name));
    PickUp("second-" + name, "cloud-" + name);
    Deck().SetRank(1);
    // A kill gives no chance to save, so rank 1 must be on disk beforehand for the checks after
    // the launch to find it.
    GetModel<ModelPlayerDeck>().Save();
    You().Tap("login");
  };

  // Every frame after the tap but those of the wait before the restore, in which nothing changes.
  tapLogin("whole");
  // The undisturbed run counts the frames until the sign-in, until the rank changes and until the
  // blocker goes. Each count starts from the one before, so all three are measured from the tap.
  // Were they 2, 40 and 45, the kills would come at frames 0 to 3 and 39 to 46.
  int signedIn = 0;
  for (; !CloudSaveManager::IsAutoLogin(); ++signedIn) _session->Frames();
  int applied = signedIn;
  for (; Deck().SoldierGrade != 3; ++applied) _session->Frames();
  int ended = applied;
  for (; You().IsReady("blocker"); ++ended) _session->Frames();
  std::vector<int> kills;
  for (int frame = 0; frame <= ended + 1; ++frame) {
    if (frame <= signedIn + 1 || frame >= applied - 1) kills.push_back(frame);
  }

  for (const int frame : kills) {
    SCOPED_TRACE(frame);
    tapLogin(std::to_string(frame));
    _session->Frames(frame);
    Launch(&PlaySession::KillAndLaunch);

    // Pending, the device holds its own state still; done, the cloud's.
    const bool isSignedIn = CloudSaveManager::IsAutoLogin();
    const bool isPending = CloudSaveManager::IsCloudLoadWait();
    // Killed before the sign-in, the device has rank 1 now and after the wait. Killed with the
    // restore pending, it has 1 now and 3 after the wait. Killed when the restore was done, it has
    // 3 both times.
    EXPECT_EQ(Deck().SoldierGrade, isSignedIn && !isPending ? 3 : 1);
    _session->Wait(2);
    EXPECT_EQ(Deck().SoldierGrade, isSignedIn ? 3 : 1);
    EXPECT_FALSE(CloudSaveManager::IsCloudLoadWait());

    // Rank 4 stands for later play: one more launch with its login must not put the cloud's 3 back
    // over it.
    Deck().SetRank(4);
    Launch(&PlaySession::Relaunch);
    _session->Wait(2);
    EXPECT_EQ(Deck().SoldierGrade, 4);
  }
}

TEST_F(CloudRestoreTest, ARestoreWhosePushHangsIsNotAppliedAgainByALaterLaunch) {
  PlayOnFirstDevice();
  PickUp("second");
  You().Tap("login");
  _session->Wait(0.5);
  // The hang has to begin after the cloud copy has been read and before the push has gone through.
  // The assertion on rank 3 stops the test if it came too early for the restore.
  _session->SetServiceMode("cloud", ServiceMode::Hang);
  _session->Wait(1);
  ASSERT_EQ(Deck().SoldierGrade, 3);
  Deck().SetRank(4);
  Launch(&PlaySession::Relaunch);
  _session->SetServiceMode("cloud", ServiceMode::Ok);
  _session->Wait(3);
  EXPECT_EQ(Deck().SoldierGrade, 4);
  EXPECT_EQ(GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem), 321);

  // What the hanging push held, and what was played since, reach the cloud.
  PickUp("third");
  SignIn();
  EXPECT_EQ(Deck().SoldierGrade, 4);
  You().Expect("gems", "321");
}

TEST_F(CloudRestoreTest, PlayingOnOverADamagedCloudCopyReplacesItAndEndsTheRestore) {
  PlayOnFirstDevice();
  PickUp("second");
  Deck().SetRank(1);
  // A single unreadable record in a cloud that does answer. Closing the pop-up then means playing
  // on with the device's own state, which ends the restore.
  Platform().cloud->Set("PlayerDeck", "not Base64");
  SignIn();
  You().Tap("FAILED_SIGN_IN/close");
  _session->Wait(1);
  EXPECT_FALSE(CloudSaveManager::IsCloudLoadWait());
  EXPECT_EQ(Deck().SoldierGrade, 1);
  You().ExpectAbsent("blocker");
  Launch(&PlaySession::Relaunch);
  // Long enough for a login that fails to show its pop-up, which takes more than 5.5 seconds in
  // the test of giving up.
  _session->Wait(8);
  You().ExpectAbsent("FAILED_SIGN_IN");

  // A third device shows what the cloud holds now: rank 1 from the second device, in place of the
  // damaged copy.
  PickUp("third");
  SignIn();
  EXPECT_EQ(Deck().SoldierGrade, 1);
  EXPECT_FALSE(CloudSaveManager::IsCloudLoadWait());
}

TEST_F(CloudRestoreTest, GivingUpFreesTheScreenAndLeavesTheRestoreToTheNextLaunch) {
  PlayOnFirstDevice();
  PickUp("second");
  const std::string cloudFile = *platform::files::Read(_root.Path() / "cloud/cloud.json");
  _root.Write("cloud/cloud.json", "garbage");
  Deck().SetRank(1);
  You().Tap("login");
  // A cloud that cannot be read is not reported at once. The pop-up is still missing after 5.5
  // seconds and has to come soon after.
  _session->Wait(5.5);
  You().ExpectAbsent("FAILED_SIGN_IN");
  You().Until("FAILED_SIGN_IN/close", 2);
  You().Tap("FAILED_SIGN_IN/close");
  You().ExpectAbsent("blocker");
  EXPECT_EQ(Deck().SoldierGrade, 1);

  // Relaunched without the login, so that the file can be compared and mended before the restore
  // goes on. That it still reads "garbage" shows that giving up pushed nothing over it.
  _session->Relaunch();
  EXPECT_EQ(platform::files::Read(_root.Path() / "cloud/cloud.json"), "garbage");
  _root.Write("cloud/cloud.json", cloudFile);
  CloudLoad::Instance()->Login();
  _session->Wait(2);
  EXPECT_EQ(Deck().SoldierGrade, 3);
}

TEST_F(CloudRestoreTest, TryingAgainAfterAFailedLoadFinishesTheRestore) {
  PlayOnFirstDevice();
  PickUp("second");
  const std::string cloudFile = *platform::files::Read(_root.Path() / "cloud/cloud.json");
  _root.Write("cloud/cloud.json", "garbage");
  You().Tap("login");
  You().Until("FAILED_SIGN_IN/apply");
  You().Expect("FAILED_SIGN_IN/message", "can't be reached");
  _root.Write("cloud/cloud.json", cloudFile);
  You().Tap("FAILED_SIGN_IN/apply");
  _session->Wait(2);
  EXPECT_EQ(Deck().SoldierGrade, 3);
}

TEST_F(CloudRestoreTest, OneUnreadableRecordLeavesTheWholeDeviceAsItWasUntilTheCloudIsMended) {
  PlayOnFirstDevice();
  // The gems since the sign-in are mirrored once the wallet is saved.
  GetModel<ModelWalletDouble>().Save();
  const platform::CloudValue deck = *Platform().cloud->Find("PlayerDeck");
  const platform::CloudValue wallet = *Platform().cloud->Find(ModelWalletDouble::SAVE_KEY);
  const platform::CloudValue music = *Platform().cloud->Find(ModelSoundActive::SAVE_KEY_BGM);
  // One row per fresh device, since one that has restored already has nothing pending. The damage
  // ranges from text that does not decode, through a rank and a balance out of range, to values of
  // the wrong type or size. The last column puts the cloud right for the retry and for the next
  // row.
  const struct {
    const char* device;
    const char* key;
    platform::CloudValue damage, mended;
  } damages[] = {
      {"second", "PlayerDeck", "not Base64", deck},
      {"third", "PlayerDeck", ToBase64(R"({"SoldierGrade": 2147483647})"), deck},
      {"fourth", ModelWalletDouble::SAVE_KEY, ToBase64(R"({"100": -1})"), wallet},
      {"fifth", ModelSoundActive::SAVE_KEY_BGM, 7, music},
      {"sixth", "IsTutorialEnded", 5, 1},
  };
  for (const auto& [device, key, damage, mended] : damages) {
    SCOPED_TRACE(device);
    PickUp(device);
    Deck().SetRank(1);
    CloudData::Instance().Save("PURCHASE_ONE_TIME_PACK", true);
    const double gems = GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem);
    Platform().cloud->Set(key, damage);
    SignIn();

    // The other records in the cloud are readable, yet none of them may be applied: rank, gems and
    // the purchase flag are all still the device's own.
    EXPECT_EQ(Deck().SoldierGrade, 1);
    EXPECT_EQ(GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem), gems);
    EXPECT_TRUE(CloudData::Instance().Load("PURCHASE_ONE_TIME_PACK", false));
    EXPECT_TRUE(CloudSaveManager::IsCloudLoadWait());
    You().Expect("FAILED_SIGN_IN/apply", "Try Again");
    // The cloud answered, so the pop-up must not say that it cannot be reached.
    You().Expect("FAILED_SIGN_IN/message", "its copy is damaged");
    You().Expect("FAILED_SIGN_IN/ribbon/heading", "Cloud Save Damaged");

    Platform().cloud->Set(key, mended);
    You().Tap("FAILED_SIGN_IN/apply");
    _session->Wait(2);
    EXPECT_EQ(Deck().SoldierGrade, 3);
    You().Expect("gems", "321");
    EXPECT_FALSE(CloudSaveManager::IsCloudLoadWait());
  }
}

TEST_F(CloudRestoreTest, AFailedSignInFreesTheScreenAndTheButtonRestsForTenSeconds) {
  PickUp("first");
  _session->SetServiceMode("cloud", ServiceMode::Fail);
  SignIn();
  You().ExpectAbsent("blocker");
  _session->SetServiceMode("cloud", ServiceMode::Ok);
  // SignIn has waited 2 seconds already, so this makes 9 since the tap and the button still rests.
  // Two more make 11, and it can be tapped again.
  _session->Wait(7);
  EXPECT_FALSE(You().IsReady("login"));
  _session->Wait(2);
  SignIn();
  EXPECT_TRUE(CloudSaveManager::IsEnableSave());
}

}  // namespace
}  // namespace vesk
