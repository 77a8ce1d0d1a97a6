/*
 * Plays effects and music through a scene with the real sound manager and checks what comes out:
 * source volumes, clips, pitch, faults, or the samples a loopback speaker picked up. Boot loads
 * the scene but runs no frame, so each test decides how far start-up and the opening fade have
 * gone. The timings are in scene seconds, and many checks read a fade part way through.
 */
#include "engine/assets/ContentFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ScoreReader.h"
#include "engine/audio/Synthesiser.h"
#include "framework/Architecture/Models/Common/ModelSoundActive.h"
#include "framework/Architecture/Models/Common/ModelVibrationActive.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/HapticActiveManager.h"
#include "platform/Haptics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"

#include "framework/Sound/SoundBgm.h"

namespace vesk {
namespace {

using testing::HasSubstr;

class SoundTest : public EngineTest {
 protected:
  // Nodes passed in are placed after the sound manager, as its siblings.
  void Boot(const std::string& more = "") {
    LoadScene(R"(
      <node name="models"><Models modelLists="models/lists/framework"/></node>
      <node name="runner"><RoutineRunner/></node>
      <node name="sound" template="managers/sound"/>)" +
              more);
  }

  static SoundManager& Sounds() { return *SoundManager::Instance(); }
  static ModelSoundActive& Settings() { return GetModel<ModelSoundActive>(); }

  AudioSource& Music() { return At<AudioSource>("music"); }
  /// As a share of the full volume.
  float MusicLevel() { return Music().Volume() / kFullMusicVolume; }

  // The source volume that counts as level 1. The test that expects exactly 1 needs a finished
  // fade to land on this very float.
  static constexpr float kFullMusicVolume = 0.42F;
};

TEST_F(SoundTest, AFirstLaunchSwitchesEverythingOnAndALaterOneKeepsThePlayersChoice) {
  Relaunch("LoadingScene");
  Frames();
  EXPECT_EQ(Settings().ActiveStateBGM(), SoundState::On);
  EXPECT_EQ(GetModel<ModelVibrationActive>().ActiveState(), VibrationState::On);
  // Only the music is switched off, so the next launch must tell a stored choice, Off, from the
  // effects, which stay On.
  Settings().SetActiveBGM(false);

  Relaunch("LoadingScene");
  Frames();
  EXPECT_EQ(Settings().ActiveStateBGM(), SoundState::Off);
  EXPECT_EQ(Settings().ActiveStateSE(), SoundState::On);
}

TEST_F(SoundTest, EffectsAreHeardOnlyWhileTheSettingIsOn) {
  platform::LoopbackAudio& speaker = StartListening();
  Boot();
  const auto clickIsHeard = [&speaker] {
    Sounds().Play("click");
    return Peak(speaker.Listen(0.3F)) > 0.05;
  };
  // No frame has run since Boot, so the setting has not been switched on yet and the click must be
  // silent.
  EXPECT_FALSE(clickIsHeard()) << "not selected yet";
  Frames();
  EXPECT_TRUE(clickIsHeard());
  Settings().SetActiveSE(false);
  EXPECT_FALSE(clickIsHeard());
}

TEST_F(SoundTest, APitchIndexPastTheListTakesTheLastAndAPlainEffectIsUnbent) {
  Boot();
  Frames();
  // Index 70 is far past the end and gives the last pitch, 1.5. The next call gives no index and
  // must bring the pitch back to 1, or the bend would carry over to it.
  Sounds().Play("coin", 70);
  EXPECT_EQ(At<AudioSource>("sound").MixerPitch(), 1.5F);
  Sounds().Play("coin");
  EXPECT_EQ(At<AudioSource>("sound").MixerPitch(), 1);
}

TEST_F(SoundTest, EveryScoreIsListedAndAnyOtherNameIsAFault) {
  Boot();
  Wait(1.1);
  // The names come from the content folders, so a score that is added without being listed makes
  // this test fail. Music names go through Play as well.
  for (const char* folder : {"sound/effects", "sound/music"}) {
    for (const std::string& name : ContentFiles::Get().List(folder, ".xml")) Sounds().Play(name);
  }
  EXPECT_EQ(TakeFaults(), 0);

  // Names are matched by case: "click" is played elsewhere, but "Click" is a fault. An unknown
  // tune is a fault too and still lets the current one fade to silence.
  Sounds().Play("Click");
  Sounds().ChangeBGM("bgm_none");
  EXPECT_EQ(TakeFaults(), 2);
  EXPECT_THAT(LogText(), HasSubstr("Sound Missing Click"));
  Wait(0.3);
  EXPECT_EQ(MusicLevel(), 0);
}

TEST_F(SoundTest, AnEffectStandsClearOfTheMenuTune) {
  Boot();
  Wait(1.1);
  const double tune = Loudness(Synthesise(ReadScore("music/bgm_select"))) * Music().Volume();
  const float effects = At<AudioSource>("sound").Volume();
  for (const std::string& name : ContentFiles::Get().List("sound/effects", ".xml")) {
    const Score score = ReadScore("effects/" + name);
    // A fight's blows are heard together, over the battle tune.
    if (!score.group.empty()) continue;
    // Takes the loudest tenth of a second, so a short effect is not judged by the silence around
    // it.
    const double loudest = LoudestStretch(Synthesise(score), platform::kSampleRate / 10) * effects;
    // Six decibels is about twice the amplitude: a ratio of 2 gives 6.02 and passes, 1.9 gives
    // 5.58 and fails.
    EXPECT_GT(20 * std::log10(loudest / tune), 6) << "decibels of " << name << " over the tune";
  }
}

TEST_F(SoundTest, ATuneFadesOutBeforeTheNextFadesInUnlessItWasStopped) {
  Boot();
  Wait(1.1);
  Sounds().ChangeBGM("bgm_battle");
  Wait(0.2);
  // The readings fit a fade-out of a quarter second and a fade-in of one second: 1 - 0.2 / 0.25 =
  // 0.2 here, and at 0.75 seconds the new tune has been rising for 0.5.
  EXPECT_NEAR(MusicLevel(), 0.2, 0.07);
  EXPECT_EQ(Music().Clip(), AudioClip("music/bgm_select"));
  Wait(0.55);
  EXPECT_NEAR(MusicLevel(), 0.5, 0.05);
  EXPECT_EQ(Music().Clip(), AudioClip("music/bgm_battle"));

  Wait(1);
  Sounds().StopBGM();
  Wait(0.3);
  Sounds().ChangeBGM("bgm_select");
  // No time passes after the request: with the old tune already stopped, the new clip is set at
  // once.
  EXPECT_EQ(Music().Clip(), AudioClip("music/bgm_select"));
}

TEST_F(SoundTest, MusicSwitchedOffDuringItsFadeInStaysOffAndForgetsRequests) {
  platform::LoopbackAudio& speaker = StartListening();
  Boot();
  // The fade-in is still running at this point, so a fade that went on regardless would bring the
  // music back.
  Wait(0.3);
  Settings().SetActiveBGM(false);
  Sounds().ChangeBGM("bgm_battle");
  Wait(2);
  EXPECT_EQ(Peak(speaker.Listen(0.3F)), 0);

  Settings().SetActiveBGM(true);
  Wait(1.1);
  EXPECT_EQ(MusicLevel(), 1);
  // The battle tune was asked for while the music was off, so it is dropped and the earlier tune
  // returns.
  EXPECT_EQ(Music().Clip(), AudioClip("music/bgm_select"));
}

TEST_F(SoundTest, TheStandAlonePlayerFadesInHalfASecondAndMayGoAfterwards) {
  Boot(R"(<node name="jukebox"><AudioSource/><SoundBgm audioSource="."/></node>)");
  Wait(0.55);
  // The Ref turns false once the player is destroyed, so it can still be asked afterwards. The
  // player is there 0.4 seconds after Stop and gone by 0.6.
  const Ref<SoundBgm> player = SoundBgm::Instance();
  EXPECT_EQ(At<AudioSource>("jukebox").Volume(), 0.25F);
  player->Stop(true);
  Wait(0.4);
  EXPECT_TRUE(player);
  Wait(0.2);
  EXPECT_FALSE(player);
}

TEST_F(SoundTest, TheDeviceVibratesOnlyWhileTheSettingIsOn) {
  struct CountedHaptics : platform::Haptics {
    void LightImpact() override { ++impacts; }
    int impacts = 0;
  };
  Platform().haptics = std::make_unique<CountedHaptics>();
  Boot();
  // Of the three impacts only one may count: this one comes before any choice is made, and the
  // last comes with the setting off.
  HapticActiveManager::Impact();
  for (const bool on : {true, false}) {
    GetModel<ModelVibrationActive>().SetActive(on);
    HapticActiveManager::Impact();
  }
  EXPECT_EQ(static_cast<CountedHaptics&>(*Platform().haptics).impacts, 1);
}

}  // namespace
}  // namespace vesk
