/*
 * Plays one session to the moment when an interstitial closes during a lesson, and checks that the
 * offer to remove ads is held back until that lesson ends. The lesson is started while the ad
 * still covers the screen, so that the two overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/EventSystem/EventManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Tutorial/TutorialManager.h"
#include "tests/support/OffersShown.h"
#include "tools/playtest/PlaySession.h"
#include "tools/playtest/Player.h"

namespace vesk {
namespace {

using platform::Store;

bool ShowsOffer(PlaySession& session) { return std::ranges::count(session.Look().OpenPopUps(), "NO_AD") > 0; }

// The first interstitial ever, in the third story after three minutes of play, closes while a lesson is on.
TEST(TutorialOfferTest, TheNoAdOfferWaitsForTheLessonOnTheScreenToEnd) {
  PlaySession session;
  Player player(session);
  for (const char* flag : {"GDPR_OK", "CheckOpening", "IsTutorialBattle", "IsTutorialEnded", "speedUpPopUpIsShown"}) {
    session.Plant(Store::Preferences, flag, "1");
  }
  session.Plant(Store::Preferences, "AdResultCoinFirstFree", "0");
  session.Plant(Store::SaveFile, "USER_PROPERTY", R"({"LevelDatas": {"-9999": {"StartCount": 20}}})");
  session.Plant(Store::SaveFile, "LevelOfStagek", R"({"Timeline": 2, "Battle": 0})");
  session.Plant(Store::SaveFile, "WALLET_DOUBLE_STATE", R"({"10": 0})");
  PlantOffersShown(session);
  session.Relaunch();
  player.Until("battle-button");
  GameConstant::Get().EnableTutorialSpeech = true;
  TutorialManager::Instance()->Init();
  // One second beyond the three minutes of play that the interstitial needs.
  session.Wait(181);

  player.Tap("battle-button");
  player.Until("retire");
  player.Tap("retire");
  player.Until("RETIRE/apply", 1);
  player.Tap("RETIRE/apply");
  player.Until("RESULT_LOSE/close", 2);
  player.Tap("RESULT_LOSE/close");
  player.Until("ad/dial", 2);
  session.Wait(3.2);
  // Raised before the ad is closed: were the lesson to start afterwards, the offer would have
  // nothing to wait for.
  Ev::EventManager::TriggerEvent("CardTabOpen");
  player.Tap("ad/close");
  session.Wait(1);
  EXPECT_TRUE(TutorialManager::IsRunning());
  EXPECT_FALSE(ShowsOffer(session));

  // Without gems the draw and its result have nothing to tap, and are passed over.
  player.Tap("tab-card");
  // Long enough for the remaining steps to be passed over one after another. The offer that was
  // held back must then open without a further tap.
  session.Wait(12);
  EXPECT_FALSE(TutorialManager::IsRunning());
  EXPECT_TRUE(ShowsOffer(session));
  EXPECT_EQ(session.Faults(), 0);
}

}  // namespace
}  // namespace vesk
