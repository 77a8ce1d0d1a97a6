/*
 * Drives the hidden debug menu through the settings screen: the sequence of presses that reveals
 * the code field, the code itself, and what the opened menu changes. Tests write play commands as
 * text and glue them together, so a sequence can be cut short or altered at one spot.
 * StartWithCode has to come first, because it hands the session the sequence and the code before
 * the game is played into the settings. Results are read from the screen, the save and the models.
 */
#include "engine/core/Time.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "tests/game/settings/SettingsTest.h"

namespace vesk {
namespace {

const std::string kCode = "abcdeFGHIJ0123456789";
// These taps spell the first six entries of debugSequence, 0 1 1 3 2 1, with music as 0, sound as
// 1, vibration as 2 and version as 3. The seventh is vibration again, and the eighth, version,
// must be held.
const std::string kFirstSix = R"(tap music/icon
                                 tap sound/icon
                                 tap sound/icon
                                 tap SETTING/version
                                 tap vibration/icon
                                 tap sound/icon
                                 )";
const std::string kFirstSeven = kFirstSix + "tap vibration/icon \n";

class DebugMenuTest : public SettingsTest {
 protected:
  /// Whatever the build's own settings are.
  void StartWithCode(const std::string& code) {
    PickUp("device", platform::AppInfo{.debugSequence = {0, 1, 1, 3, 2, 1, 2, 3}, .debugCode = code});
    Play("autoplay battles 1");
    OpenSettings();
  }

  void Unlock() {
    // The hold of 3.1 lies just above the limit; the first test shows that 2.9 is too short.
    Play(kFirstSeven + "hold SETTING/version 3.1 \n tap access-code \n type " + kCode + "\n until DEBUG/close 1");
  }

  void RelaunchIntoSettings() {
    Play("relaunch");
    ReachHome();
    OpenSettings();
  }
};

TEST_F(DebugMenuTest, OnlyTheWholeSequenceInTimeWithALongLastPressShowsTheField) {
  StartWithCode(kCode);
  // Each entry breaks one condition: the last press too short, the wrong last key, the seventh
  // press left out, and too long a pause before it. All run in one session, so a failed try must
  // not help the next one either.
  const std::string misses[] = {
      kFirstSeven + "hold SETTING/version 2.9",
      kFirstSeven + "hold sound/icon 3.1",
      kFirstSix + "hold SETTING/version 3.1",
      kFirstSix + "wait 6 \n tap vibration/icon \n hold SETTING/version 3.1",
  };
  for (const std::string& miss : misses) Play(miss + "\n absent access-code");
  // A wrong press that is the sequence's first counts as its beginning.
  Play("tap music/icon \n" + kFirstSeven + "hold SETTING/version 3.1 \n expect access-code");
  // The typed code differs from kCode in its last character alone, and nothing may be saved for
  // it.
  Play("tap access-code \n type abcdeFGHIJ0123456780 \n wait 1 \n absent DEBUG \n saved Enable_Debug null");
}

TEST_F(DebugMenuTest, TheUnlockIsRememberedWithoutTheCode) {
  StartWithCode(kCode);
  Unlock();
  RelaunchIntoSettings();
  // The save holds a plain marker, not the code. From then on a hold of vibration for more than 2
  // seconds opens the menu; sound, or 1.9 seconds, does not.
  Play(R"(saved Enable_Debug "unlocked"
          hold sound/icon 2.1
          hold vibration/icon 1.9
          absent DEBUG
          hold vibration/icon 2.1
          expect DEBUG)");
}

TEST_F(DebugMenuTest, WithoutACodeNothingUnlocksIt) {
  StartWithCode("");
  Play(kFirstSeven + "hold SETTING/version 3.1 \n absent access-code \n hold vibration/icon 2.1 \n absent DEBUG");
  // Plants the marker of an earlier unlock: a build without a code must ignore that too.
  Play(R"(store Enable_Debug "unlocked")");
  RelaunchIntoSettings();
  Play("hold vibration/icon 2.1 \n absent DEBUG");
}

TEST_F(DebugMenuTest, ASequenceWithAKeyThatTheLockLacksIsAFaultAndLeavesItLocked) {
  // As the developer's sequence but for a seventh key past the four there are, where 2 would be.
  PickUp("device", platform::AppInfo{.debugSequence = {0, 1, 1, 3, 2, 1, 7, 3}, .debugCode = kCode});
  Play("autoplay battles 1");
  OpenSettings();
  // The bad key is reported once, when the sequence is read; the presses that follow add no
  // further fault.
  EXPECT_EQ(session->Faults(), 1);
  Play(kFirstSeven + "hold SETTING/version 3.1 \n absent access-code \n hold vibration/icon 2.1 \n absent DEBUG");
  EXPECT_EQ(session->Faults(), 1);
  // The fault is the one this test asks for.
  session->Quit();
  session.reset();
}

TEST_F(DebugMenuTest, ItsButtonsChangeBalancesAndProgressWithinTheirBounds) {
  StartWithCode(kCode);
  Unlock();
  Play(R"(fits
          tap DEBUG/coins/empty
          tap DEBUG/coins/add-100
          tap DEBUG/coins/multiply
          tap gem-balance/empty
          tap gem-balance/add-500
          expect gems-now 500
          tap DEBUG/story/down
          tap DEBUG/battle/down
          tap DEBUG/rank/down
          tap DEBUG/rank/up
          tap DEBUG/story/up
          tap dungeon-up/dungeon-4
          tap game-speed/faster)");
  EXPECT_EQ(PlayModeManager::GetCash(), 100'000);
  // The press on rank/down at the lowest rank changed nothing, so the one press up gives 1. Had it
  // gone below, the result would be 0.
  EXPECT_EQ(PlayModeManager::GetPlayerDeckData().SoldierGrade, 1);
  EXPECT_EQ(Time::Scale(), 2);

  // One press more than the story has room for: the save below stops at battle 5, which the title
  // shows as Battle 6.
  for (int i = 0; i < 6; ++i) Play("tap DEBUG/battle/up");
  // A rank past the last would have the next launch take the save for damaged.
  for (int i = 0; i < StoryListInfo::kRanksPerStory; ++i) Play("tap DEBUG/rank/up");
  Play(R"(tap DEBUG/close
          tap SETTING/close
          expect header/gems 500
          expect title "Battle 6"
          relaunch
          saved LevelOfStagek {"Timeline": 1, "Battle": 5, "IsTimelineCompleted": true}
          saved PlayerDeck {"SoldierGrade": 5})");
}

TEST_F(DebugMenuTest, AfterDeleteSaveNeitherPauseNorQuitWritesTheOldStateBack) {
  StartWithCode(kCode);
  Unlock();
  // Changes the story once more after the deletion, so there is fresh state that going to the
  // background or relaunching might write. The keys must still be absent and the story back at 0.
  Play(R"(tap DEBUG/story/up
          tap delete-save
          tap DEBUG/story/up
          background
          foreground
          relaunch
          saved Enable_Debug null
          saved IsTutorialBattle null
          wait 5
          absent SAVE_NOTICE)");
  EXPECT_EQ(PlayModeManager::GetLevelOfStageData().Timeline, 0);
}

}  // namespace
}  // namespace vesk
