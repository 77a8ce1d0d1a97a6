/*
 * Listens to what the audio engine produces and measures its pitch, peak and loudness. Some tests
 * render a score straight to samples, while others play clips through a source and pull the mixed
 * output from a loopback device, where each Listen moves on in time. The sounds of the game itself
 * are measured too, so a changed score can fail here as well as changed code.
 */
#include "engine/assets/ContentFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ScoreReader.h"
#include "engine/audio/SoundName.h"
#include "engine/audio/Synthesiser.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"

namespace vesk {
namespace {

using platform::kSampleRate;
using platform::Samples;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public EngineTest {
 protected:
  static std::vector<std::string> ScoresIn(const std::string& folder) {
    auto names = ContentFiles::Get().List("sound/" + folder, ".xml");
    // Without this, a test that loops over an empty folder would pass without testing anything.
    EXPECT_FALSE(names.empty());
    for (std::string& name : names) name = folder + '/' + name;
    return names;
  }

  /// Of a pure tone that fills the samples.
  static double Hertz(std::span<const platform::StereoSample> samples) {
    int rises = 0;
    // A tone crosses zero upwards once in each cycle, so the crossings divided by the duration
    // give the frequency. Over half a second a miscount of one shifts the result by 2 Hz, which
    // the tolerances below allow for.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1].left < 0 && samples[i].left >= 0;
    return static_cast<double>(rises) * kSampleRate / static_cast<double>(samples.size());
  }

  AudioSource& source = Root().AddChild("speaker").Add<AudioSource>();
};

TEST_F(AudioTest, NotesAreHeardAtTheirPitchAndTime) {
  // At tempo 120 each entry lasts half a second: A4 is held for two, a rest follows, and Bb5
  // sounds from 1.5 to 2 seconds.
  WriteContent("sound/tone.xml", R"(
    <score tempo="120">
      <part instrument="blip" bend="0" sustain="1" notes="A4 - | . Bb5"/>
    </score>)");
  platform::LoopbackAudio& speaker = StartListening();
  source.PlayOneShot(AudioClip("tone"));
  EXPECT_NEAR(Hertz(speaker.Listen(1)), 440, 4);
  // Skips the fading end of A4. The silence is then measured from 1.1 to 1.49 seconds, and the
  // short step after it leads to the start of Bb5.
  speaker.Listen(0.1F);
  EXPECT_LT(Peak(speaker.Listen(0.39F)), 0.001);
  speaker.Listen(0.01F);
  EXPECT_NEAR(Hertz(speaker.Listen(0.5F)), 932, 8);

  // Lets the first playing end, so that it does not mix with the next.
  speaker.Listen(1);
  source.SetMixerPitch(2);
  source.PlayOneShot(AudioClip("tone"));
  // Twice the pitch turns 440 Hz into 880 and also halves the time, so A4 now lasts only half a
  // second.
  EXPECT_NEAR(Hertz(speaker.Listen(0.5F)), 880, 8);
}

TEST_F(AudioTest, EffectsAreAudibleAndStartAndEndWithoutAClick) {
  for (const std::string& name : ScoresIn("effects")) {
    const Samples samples = Synthesise(ReadScore(name));
    EXPECT_GT(Loudness(samples), 0.015) << name;
    // A sound that begins or ends away from zero would be heard as a click.
    EXPECT_LT(Peak({{samples.front(), samples.back()}}), 0.001) << name;
  }
}

TEST_F(AudioTest, TunesAreLongAndLoopWithNoGapOrJump) {
  for (const std::string& name : ScoresIn("music")) {
    const Score score = ReadScore(name);
    // Each part must still have a note in the second half, so that none falls silent early on.
    for (const Part& part : score.parts) EXPECT_GT(part.notes.back().start, score.length / 2) << name;

    const Samples samples = Synthesise(score);
    EXPECT_GT(samples.size(), 20U * kSampleRate) << name;
    // The last sample is followed by the first when the tune loops, so a large step between them
    // would be heard.
    EXPECT_NEAR(samples.back().left, samples.front().left, 0.03) << name;
    EXPECT_NEAR(samples.back().right, samples.front().right, 0.03) << name;
    // The last tenth of a second must keep at least a quarter of the overall loudness, or the loop
    // would have a gap.
    EXPECT_GT(Loudness(std::span(samples).last(kSampleRate / 10)), Loudness(samples) / 4) << name;
  }
}

TEST_F(AudioTest, NoPartOfATuneIsLostUnderTheOthers) {
  // A hat or a shaker that sits further under the whole than this is not heard in it.
  constexpr double kLostBelowDecibels = -24;
  constexpr std::size_t kStretch = kSampleRate / 2;
  for (const std::string& name : ScoresIn("music")) {
    Score score = ReadScore(name);
    score.loop = false;
    // A loud note after the end sets the scale, so that a part rendered alone is as loud as it is in the whole.
    Part marker;
    marker.volume = 1000;
    marker.notes = {{score.length + 1, 0.5F, 69}};
    const auto render = [&](std::vector<Part> parts) {
      Score alone = score;
      alone.parts = std::move(parts);
      alone.parts.push_back(marker);
      Samples samples = Synthesise(alone);
      // Cuts the marker off again, as it begins a second after the end, and gives all renderings
      // the same length.
      samples.resize(static_cast<std::size_t>(score.length * kSampleRate));
      return samples;
    };
    const Samples whole = render(score.parts);
    for (std::size_t part = 0; part < score.parts.size(); ++part) {
      const Samples alone = render({score.parts[part]});
      // Over the stretches in which the part sounds at all, so that a cymbal's rare crash is not diluted.
      double partPower = 0;
      double wholePower = 0;
      for (std::size_t at = 0; at + kStretch <= alone.size(); at += kStretch) {
        const double partLoudness = Loudness(std::span(alone).subspan(at, kStretch));
        const double wholeLoudness = Loudness(std::span(whole).subspan(at, kStretch));
        // Where the part is more than a thousand times weaker than the whole it counts as resting,
        // and the stretch is left out of both sums.
        if (partLoudness < wholeLoudness / 1000) continue;
        partPower += partLoudness * partLoudness;
        wholePower += wholeLoudness * wholeLoudness;
      }
      // The limit of -24 decibels is about 1/250 of the power. A part that never sounds gives 0 /
      // 0, which is not greater than anything, so it fails as well.
      EXPECT_GT(10 * std::log10(partPower / wholePower), kLostBelowDecibels)
          << "decibels of part " << part + 1 << " of " << name;
    }
  }
}

TEST_F(AudioTest, FortyHitsAreNoLouderThanAFew) {
  platform::LoopbackAudio& speaker = StartListening();
  struct Heard {
    float peak = 0;
    double loudness = 0;  ///< Of the loudest frame.
  };
  /// Of `hits` taken in turn from `kinds`, beginning at `first`, one a frame or all at once.
  const auto hear = [&](std::span<const char* const> kinds, int hits, bool oneAFrame, std::size_t first = 0) {
    Heard heard;
    const auto listen = [&] {
      const Samples frame = speaker.Listen(kFrame);
      heard = {std::max(heard.peak, Peak(frame)), std::max(heard.loudness, Loudness(frame))};
    };
    for (int hit = 0; hit < hits; ++hit) {
      // The kinds are taken round in a circle: with six kinds and a first of 4, three hits are the
      // fifth, the sixth and the first.
      source.PlayOneShot(AudioClip(kinds[(first + static_cast<std::size_t>(hit)) % kinds.size()]));
      if (oneAFrame) listen();
    }
    // Sixty more frames catch the tails of the sounds and let them fade before the next
    // measurement.
    for (int frame = 0; frame < 60; ++frame) listen();
    return heard;
  };
  const char* const hit[] = {"effects/hit"};
  const float one = hear(hit, 1, false).peak;
  EXPECT_GT(one, 0.1);
  // Thus many equal hits at once may exceed a single one by 5 percent at most. Spread over frames
  // they overlap at different moments, so the next line allows up to double.
  EXPECT_LT(hear(hit, 40, false).peak, one * 1.05);
  EXPECT_LT(hear(hit, 40, true).peak, one * 2);

  // Each kind is capped on its own; a battle's mixture of them must be capped as a whole.
  const char* const mixed[] = {"effects/hit",   "effects/smash", "effects/magic",
                               "effects/throw", "effects/arrow", "effects/explosion"};
  for (const bool oneAFrame : {false, true}) {
    Heard loudestThree;
    // Each start gives another three neighbours. The limit is the highest peak and the highest
    // loudness among them, which may come from different threes.
    for (std::size_t first = 0; first < std::size(mixed); ++first) {
      const Heard three = hear(mixed, 3, oneAFrame, first);
      loudestThree = {std::max(loudestThree.peak, three.peak), std::max(loudestThree.loudness, three.loudness)};
    }
    const Heard forty = hear(mixed, 40, oneAFrame);
    const char* const timing = oneAFrame ? "one a frame" : "all at once";
    EXPECT_LT(forty.peak, loudestThree.peak * 1.05) << timing;
    EXPECT_LT(forty.loudness, loudestThree.loudness * 1.05) << timing;
  }
}

TEST_F(AudioTest, EverythingAtOnceNeitherClipsNorStopsTheMusic) {
  platform::LoopbackAudio& speaker = StartListening();
  source.SetClip(AudioClip("music/bgm_battle"));
  source.Play();
  for (const std::string& name : ScoresIn("effects")) source.PlayOneShot(AudioClip(name));
  // The limiter lets a peak touch full scale; clipping would flatten thousands of samples against it.
  const auto isAtFullScale = [](platform::StereoSample sample) { return Peak({{sample}}) >= 1; };
  EXPECT_LT(std::ranges::count_if(speaker.Listen(6), isAtFullScale), 20);
  // By now six seconds have passed, and the music must still be heard after the crowd of effects.
  EXPECT_GT(Loudness(speaker.Listen(1)), 0.03);

  Engine::Get().SetPaused(true);
  // A paused engine must give complete silence, not merely a quiet output.
  EXPECT_EQ(Peak(speaker.Listen(0.1F)), 0);
}

TEST_F(AudioTest, MistakesAreLoadErrors) {
  const std::pair<std::string, std::string> mistakes[] = {{"instrument='kazoo' notes='x'", "no instrument 'kazoo'"},
                                                          {"instrument='bell' notes='C4 H4'", "'H4' is not a note"},
                                                          {"instrument='bell' notes='C4 . | D4'", "is not as long"}};
  for (const auto& [mistake, cause] : mistakes) {
    // The faulty part stands on the second line, which the error has to name.
    WriteContent("sound/bad.xml", "<score>\n<part " + mistake + "/></score>");
    EXPECT_THAT([] { ReadScore("bad"); }, ThrowsMessage<ContentError>(AllOf(HasSubstr("bad.xml:2"), HasSubstr(cause))));
  }

  SoundName name;
  // The name of an existing sound is accepted; the unknown one below fails as soon as it is read,
  // not when it would be played.
  ReadContent(ParseJson(R"("click")", "table"), name);
  EXPECT_THROW(ReadContent(ParseJson(R"("clack")", "table"), name), ContentError);
}

}  // namespace
}  // namespace vesk
