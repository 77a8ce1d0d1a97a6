/*
 * Renders a score part by part into one stereo mix, then scales that mix to the score's peak. Each
 * note is first rendered alone as a mono run of samples by a `NoteVoice`, which feeds an
 * oscillator or a noise source through a filter under the note's level curve. `MixPart` then adds
 * that run to the mix for the note and again for its echoes, and volume and pan are applied only
 * there. The running state lives in locals, and the noise generator starts from its default seed
 * for each voice, so nothing carries over between notes or calls.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "engine/core/Numbers.h"

namespace vesk {
namespace {

using platform::kSampleRate;
using platform::Samples;
using platform::StereoSample;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0F / kSampleRate;
constexpr float kSemitonesPerOctave = 12;
constexpr float kConcertPitch = 69;
constexpr float kConcertHertz = 440;
constexpr float kHighestHertz = 16000;
constexpr int kEchoes = 3;

/// Pitch and filter move slowly enough to be worked out once for this many samples.
constexpr std::size_t kControlSamples = 16;

// The product is taken in double, because a float would lose whole samples at late start times.
std::size_t SampleCount(float seconds) { return ToInt<std::size_t>(RoundToEven(double{seconds} * kSampleRate)); }

/// Falls from 1, and is down to about a hundredth after `duration`.
float Fade(float time, float duration) {
  constexpr float kSteepness = 4.5F;
  // exp(-4.5) is about 0.011. The lower bound on the divisor lets a duration of 0 mean "gone
  // within a sample" instead of dividing by zero.
  return std::exp(-kSteepness * time / std::max(duration, kSampleSeconds));
}

/// Starts and ends at 0, so that no note clicks.
float LevelAt(const Instrument& instrument, float time, float length) {
  const float rise = std::min(time / std::max(instrument.attack, kSampleSeconds), 1.0F);
  const float fall = Fade(std::max(time - instrument.attack, 0.0F), instrument.decay);
  const float left = std::clamp(1 - (time - length) / std::max(instrument.release, kSampleSeconds), 0.0F, 1.0F);
  // The level climbs to 1 during the attack, sinks towards `sustain`, and is scaled down to 0 over
  // the release that follows `length`. With a sustain of 0.5 and the decay long over, halfway
  // through the release `left` is 0.5 and the level 0.5 * 0.25 = 0.125.
  return rise * (instrument.sustain + (1 - instrument.sustain) * fall) * left * left;
}

// Pitch counts in semitones, and 69 gives 440 Hz, so 81 gives 880 Hz. The bend is strongest at the
// start and fades out, the slide grows with time, and the vibrato fades in over about 0.3 seconds.
float HertzAt(const Instrument& instrument, float pitch, float time) {
  constexpr float kVibratoOnset = 0.3F;
  pitch += instrument.bend * Fade(time, instrument.bendTime) + instrument.slide * time;
  pitch += instrument.vibrato * (1 - Fade(time, kVibratoOnset)) * std::sin(2 * kPi * instrument.vibratoRate * time);
  return std::min(kConcertHertz * std::exp2((pitch - kConcertPitch) / kSemitonesPerOctave), kHighestHertz);
}

float Fraction(float value) { return value - std::floor(value); }

/// A ramp whose drop is spread over one sample each way; a sharp one would whistle with aliases.
float Saw(float phase, float step) {
  // The ramp climbs from -1 to 1 over a cycle. Within one step of the wrap it is bent towards 0:
  // at phase 0 the ramp is -1 and the correction adds 1, so both sides of the drop meet in the
  // middle.
  const float ramp = 2 * phase - 1;
  const float fromDrop = std::min(phase, 1 - phase) / step;
  return fromDrop >= 1 ? ramp : ramp - std::copysign((1 - fromDrop) * (1 - fromDrop), ramp);
}

/// Phases are in cycles; `step` is the phase that one sample covers.
float Oscillate(Wave wave, float phase, float step) {
  constexpr float kPulseWidth = 0.25F;
  phase = Fraction(phase);
  switch (wave) {
    case Wave::Triangle: return 4 * std::abs(phase - 0.5F) - 1;
    // Two saws half a cycle apart cancel each other's slope: at phase 0.25 this is -0.5 - 0.5 =
    // -1, at 0.75 it is 0.5 + 0.5 = 1. The pulse does the same a quarter apart, which gives -0.5
    // for three quarters of the cycle and 1.5 for the rest.
    case Wave::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5F), step);
    case Wave::Pulse: return Saw(phase, step) - Saw(Fraction(phase + kPulseWidth), step);
    case Wave::Saw: return Saw(phase, step);
    default: return std::sin(2 * kPi * phase);
  }
}

/// A two-pole filter that splits its input into what lies below, around and above one frequency.
class Filter {
 public:
  struct Bands {
    float low;
    float middle;
    float high;
  };

  // The cap is needed here too, since brightness can lift the frequency above what `HertzAt`
  // allows, and the tangent grows without bound towards half the sample rate.
  void Tune(float hertz) { _gain = std::tan(kPi * std::min(hertz, kHighestHertz) * kSampleSeconds); }

  Bands Split(float input) {
    constexpr float kDamping = 1.1F;
    // `high` is solved first, as the other two bands follow from it and the state of the previous
    // sample. The bands keep low + kDamping * middle + high equal to the input. The state may
    // change only after all three are known.
    const float high = (input - (kDamping + _gain) * _first - _second) / (1 + _gain * (kDamping + _gain));
    const float middle = _gain * high + _first;
    const float low = _gain * middle + _second;
    _first = _gain * high + middle;
    _second = _gain * middle + low;
    return {low, middle, high};
  }

 private:
  float _gain = 0;
  float _first = 0;
  float _second = 0;
};

/// The running state of one note.
class NoteVoice {
 public:
  // Keeps a reference to the instrument, which must outlive the voice.
  explicit NoteVoice(const Instrument& instrument)
      : _instrument(instrument), _detuneRatio(std::exp2(instrument.detune / kSemitonesPerOctave)) {}

  // Must run before the first `Next`, because the saw and the noise divide by `_step`. A tone's
  // filter follows the level, so it dulls as it dies away: 440 Hz with brightness 3 at level 0.5
  // gives 440 * 2.5 = 1100 Hz.
  void Tune(float hertz, float level) {
    _step = hertz * kSampleSeconds;
    _filter.Tune(IsNoise() ? hertz : hertz * (1 + _instrument.brightness * level));
  }

  float Next(float level) { return level * (IsNoise() ? NextNoise() : NextTone(level)); }

 private:
  // Relies on the order of `Wave`: whatever stands at or after `Rumble` is rendered as noise.
  bool IsNoise() const { return _instrument.wave >= Wave::Rumble; }

  float NextNoise() {
    const float white = 2 * static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
    const Filter::Bands bands = _filter.Split(white);
    if (_instrument.wave == Wave::Hiss) return bands.high;
    // A narrow band holds little of the noise's power.
    return (_instrument.wave == Wave::Wind ? bands.middle : bands.low) / std::sqrt(kPi * _step);
  }

  float NextTone(float level) {
    float shake = 0;
    if (_instrument.ring != 0) {
      // Dividing by 2 pi turns radians into cycles. The shake is added to the phase on reading and
      // not stored in it, so it cannot build up into a drift of pitch.
      shake = _instrument.ring * level * std::sin(2 * kPi * _ringPhase) / (2 * kPi);
      _ringPhase = Fraction(_ringPhase + _step * _instrument.ringRatio);
    }
    float value = Oscillate(_instrument.wave, _phase + shake, _step);
    _phase = Fraction(_phase + _step);
    if (_instrument.detune != 0) {
      value = (value + Oscillate(_instrument.wave, _secondPhase + shake, _step)) / 2;
      _secondPhase = Fraction(_secondPhase + _step * _detuneRatio);
    }
    return _instrument.brightness > 0 ? _filter.Split(value).low : value;
  }

  const Instrument& _instrument;
  float _detuneRatio;
  float _step = 0;
  float _phase = 0;
  float _secondPhase = 0;
  float _ringPhase = 0;
  Filter _filter;
  std::minstd_rand _noise;
};

std::vector<float> RenderNote(const Instrument& instrument, const Note& note) {
  std::vector<float> samples(SampleCount(note.length + instrument.release));
  NoteVoice voice(instrument);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    const float level = LevelAt(instrument, time, note.length);
    // Index 0 passes this test, so the voice is tuned before its first sample. The level itself is
    // worked out for every sample, which keeps short attacks smooth.
    if (i % kControlSamples == 0) voice.Tune(HertzAt(instrument, note.pitch, time), level);
    samples[i] = voice.Next(level);
  }
  return samples;
}

/// A loop wraps round; any other mix grows as needed.
void MixIn(Samples& mix, bool loop, const std::vector<float>& note, std::size_t at, float volume, float pan) {
  // The squares of both gains add up to the same total at any pan from -1 to 1. A pan of -0.6
  // gives about 1.26 left and 0.63 right.
  const float left = volume * std::sqrt(1 - pan);
  const float right = volume * std::sqrt(1 + pan);
  if (!loop) mix.resize(std::max(mix.size(), at + note.size()));
  for (const float sample : note) {
    // Only a loop gets here, as other mixes were resized above. In a loop of 1000 samples, a note
    // at 990 goes on at index 0 after ten samples.
    if (at >= mix.size()) at %= mix.size();
    mix[at].left += sample * left;
    mix[at].right += sample * right;
    ++at;
  }
}

void MixPart(Samples& mix, const Score& score, const Part& part) {
  constexpr float kEchoPan = 0.6F;
  // Pitch and length are enough as a key because the instrument is the same throughout a part.
  std::map<std::pair<float, float>, std::vector<float>> rendered;
  for (const Note& note : part.notes) {
    std::vector<float>& samples = rendered[{note.pitch, note.length}];
    if (samples.empty()) samples = RenderNote(part.instrument, note);
    MixIn(mix, score.loop, samples, SampleCount(note.start), part.volume, part.pan);

    float volume = part.volume;
    // With an echo of 0.5 the repeats have 0.5, 0.25 and 0.125 of the part's volume. They go left,
    // right, left, whatever the part's own pan is.
    for (int echo = 1; echo <= kEchoes && part.echo > 0; ++echo) {
      volume *= part.echo;
      const float start = note.start + score.echoTime * static_cast<float>(echo);
      MixIn(mix, score.loop, samples, SampleCount(start), volume, echo % 2 == 0 ? kEchoPan : -kEchoPan);
    }
  }
}

void Normalise(Samples& mix, float peak) {
  float loudest = 0;
  for (const StereoSample sample : mix) loudest = std::max({loudest, std::abs(sample.left), std::abs(sample.right)});
  // A silent mix has no gain that would bring it to the peak, and dividing by 0 would fill it with
  // NaN.
  if (loudest == 0) return;
  const float gain = peak / loudest;
  for (StereoSample& sample : mix) sample = {sample.left * gain, sample.right * gain};
}

}  // namespace

Samples Synthesise(const Score& score) {
  // At least one sample, so that wrapping in `MixIn` has a size to divide by.
  Samples mix(std::max<std::size_t>(SampleCount(score.length), 1));
  for (const Part& part : score.parts) MixPart(mix, score, part);
  Normalise(mix, score.peak);
  return mix;
}

}  // namespace vesk
