/*
 * Turns a score's XML into parts with notes timed in seconds. `ReadScore` reads the settings of
 * the whole score, then gives each part to `ReadPart`, which starts from a shared instrument,
 * applies the part's own values and parses the pattern. Patterns count in steps; the phrasing and
 * the tempo turn these into seconds.
 */
#include "engine/audio/ScoreReader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Fields.h"
#include "engine/core/SplitText.h"

namespace vesk {

/// Outside the unnamed namespace, where `Fields` can find it.
static EnumNames NamesOf(Wave) {
  return {{"Sine", Wave::Sine}, {"Triangle", Wave::Triangle}, {"Square", Wave::Square}, {"Pulse", Wave::Pulse},
          {"Saw", Wave::Saw},   {"Rumble", Wave::Rumble},     {"Wind", Wave::Wind},     {"Hiss", Wave::Hiss}};
}

namespace {

constexpr float kSecondsPerMinute = 60;

/// An instrument, and the note that an "x" plays on it.
struct Preset {
  // Runs twice for a part: first on the shared instrument, then on the part's element, whose
  // values override it.
  void Describe(Fields& f) {
    f("pitch", pitch);
    f("wave", instrument.wave);
    f("attack", instrument.attack);
    f("decay", instrument.decay);
    f("sustain", instrument.sustain);
    f("release", instrument.release);
    f("bend", instrument.bend);
    f("bendTime", instrument.bendTime);
    f("slide", instrument.slide);
    f("vibrato", instrument.vibrato);
    f("vibratoRate", instrument.vibratoRate);
    f("detune", instrument.detune);
    f("ring", instrument.ring);
    f("ringRatio", instrument.ringRatio);
    f("brightness", instrument.brightness);
  }

  Instrument instrument;
  std::string pitch = "A4";
};

struct SharedInstruments {
  // Read once a run, when the first part asks for an instrument.
  const Data file = ContentFiles::Get().ReadXml("sound/instruments.xml");
};

// `user` is the part's record, so an unknown instrument is reported there and not in the
// instruments file.
Preset SharedPreset(const Fields& user, std::string name) {
  const auto& elements = PerRun<SharedInstruments>().file.items;
  const auto found = std::ranges::find(elements, name, [](const Data& element) { return element.TextOf("name"); });
  if (found == elements.end()) user.Fail(fmt::format("there is no instrument '{}'", name));

  Preset preset;
  Fields f = Fields::ForContent(*found);
  f("name", name);
  preset.Describe(f);
  f.EndRecord();
  return preset;
}

/// A letter, perhaps a sharp or a flat, and the octave: "C4", "F#5", "Bb2".
float ParsePitch(const Fields& f, std::string_view text) {
  // The position of a letter is its semitone above C, with spaces standing for the black keys: C
  // is 0, E 4, F 5, B 11. The length, 12, is the octave.
  constexpr std::string_view kOctave = "C D EF G A B";
  const std::size_t semitone = kOctave.find(text.front());
  // A single character cannot hold both letter and octave, and the "?" makes it fail the test
  // below.
  const std::string_view accidental = text.size() > 1 ? text.substr(1, text.size() - 2) : "?";
  const bool isDigit = text.back() >= '0' && text.back() <= '9';
  if (semitone == std::string_view::npos || !isDigit ||
      !(accidental.empty() || accidental == "#" || accidental == "b")) {
    f.Fail(fmt::format("'{}' is not a note", text));
  }
  // "A4" gives (4 + 1) * 12 + 9 = 69, and "Bb2" gives 36 + 11 - 1 = 46. The lowest result is 11,
  // for "Cb0", so the unsigned sum cannot wrap.
  const std::size_t natural = (text.back() - '0' + 1) * kOctave.size() + semitone;
  return static_cast<float>(natural + (accidental == "#") - (accidental == "b"));
}

/// Notes whose times count steps.
struct Pattern {
  std::vector<Note> notes;
  float steps = 0;
};

// Bars are split at "|" and chords at "+". A "-" holds the notes before it, a "." is a rest, and
// "x" plays `ownPitch`. In "C4 - . E4", C4 starts at 0 and lasts 2 steps; E4 starts at 3 and lasts
// 1.
Pattern ParsePattern(const Fields& f, std::string_view text, std::string_view ownPitch) {
  Pattern pattern;
  std::size_t firstSounding = 0;
  std::size_t barSteps = 0;
  for (const std::string_view bar : SplitText(text, "|")) {
    const auto steps = SplitText(bar);
    if (barSteps == 0) barSteps = steps.size();
    if (steps.size() != barSteps) f.Fail(fmt::format("the bar '{}' is not as long as the first", bar));

    for (const std::string_view step : steps) {
      // Anything but a hold ends the sounding notes. This must precede the push, so that every
      // note of a new chord counts as sounding.
      if (step != "-") firstSounding = pattern.notes.size();
      if (step != "-" && step != ".") {
        for (const std::string_view note : SplitText(step, "+")) {
          pattern.notes.push_back({pattern.steps, 0, ParsePitch(f, note == "x" ? ownPitch : note)});
        }
      }
      // New notes start with length 0 and get their first step here. After a rest the range is
      // empty, so a "-" there lengthens nothing. Holds carry on across bar lines.
      for (std::size_t i = firstSounding; i < pattern.notes.size(); ++i) ++pattern.notes[i].length;
      ++pattern.steps;
    }
  }
  return pattern;
}

/// How a part's pattern is laid out in time. `at` and `step` are in beats.
struct Phrasing {
  void Describe(Fields& f) {
    f("at", at);
    f("step", step);
    f("repeat", repeat);
    f("gate", gate);
    f("transpose", transpose);
    f.Check(at >= 0 && step > 0 && repeat > 0 && gate > 0, "at, step, repeat and gate must be positive");
  }

  float at = 0;
  float step = 1;
  int repeat = 1;
  float gate = 1;
  float transpose = 0;
};

void ReadPart(Score& score, const Data& element, float beatSeconds) {
  Fields f = Fields::ForContent(element);
  std::string instrument;
  f.Required("instrument", instrument);
  Preset preset = SharedPreset(f, instrument);
  // Attributes on the part replace those of the shared instrument, its default pitch included.
  preset.Describe(f);
  Phrasing phrasing;
  phrasing.Describe(f);
  Part part{preset.instrument};
  std::string notes;
  f("volume", part.volume);
  f("pan", part.pan);
  f("echo", part.echo);
  f.Required("notes", notes);
  f.EndRecord();
  f.Check(std::abs(part.pan) <= 1, "the pan must lie between -1 and 1");
  // `ParsePitch` looks at the first and last characters, so an empty pitch must not reach it.
  f.Check(!preset.pitch.empty(), "the pitch must be a note");

  const Pattern pattern = ParsePattern(f, notes, preset.pitch);
  // At a tempo of 120 a beat is 0.5 s, so a step of 0.5 beats lasts 0.25 s.
  const float stepSeconds = phrasing.step * beatSeconds;
  float start = phrasing.at * beatSeconds;
  for (int pass = 0; pass < phrasing.repeat; ++pass) {
    for (const Note& note : pattern.notes) {
      // The gate scales only the last step of a note. Two steps of 0.25 s with a gate of 0.5 last
      // (2 - 1 + 0.5) * 0.25 = 0.375 s; a gate above 1 runs into the next step.
      const float length = (note.length - 1 + phrasing.gate) * stepSeconds;
      part.notes.push_back({start + note.start * stepSeconds, length, note.pitch + phrasing.transpose});
    }
    // A pass takes all its steps, so rests at the end of the pattern delay the next one.
    start += pattern.steps * stepSeconds;
  }
  // The longest part sets the score's length. It counts whole steps, not how long the notes ring.
  score.length = std::max(score.length, start);
  score.parts.push_back(std::move(part));
}

}  // namespace

Score ReadScore(std::string_view name, Source wantedBy) {
  const Data root = ContentFiles::Get().ReadXml(fmt::format("sound/{}.xml", name), wantedBy);
  // The parts are taken out of this copy so that `Fields` sees only the score's own settings; they
  // are read from `root` below.
  Data attributes = root;
  std::erase_if(attributes.items, [](const Data& item) { return item.name == "part"; });

  Score score;
  // By default a beat lasts one second, so `at` and `step` are then in seconds.
  float tempo = kSecondsPerMinute;
  Fields f = Fields::ForContent(attributes);
  f("tempo", tempo);
  f("peak", score.peak);
  f("loop", score.loop);
  f("echoTime", score.echoTime);
  f("group", score.group);
  f.EndRecord();
  // The tempo is a divisor below.
  f.Check(tempo > 0, "the tempo must be above 0");
  f.Check(score.peak > 0 && score.peak <= 1, "the peak must lie between 0 and 1");

  for (const Data& element : root.items) {
    if (element.name == "part") ReadPart(score, element, kSecondsPerMinute / tempo);
  }
  f.Check(!score.parts.empty(), "a score needs a part");
  return score;
}

void CheckScores(ContentCheck& check) {
  for (const std::string& name : ContentFiles::Get().List("sound", ".xml")) {
    // The file of shared instruments lies in the same folder but is no score. Each score is read
    // in a `Try` of its own, and the result is dropped.
    if (name != "instruments") check.Try([&name] { ReadScore(name); });
  }
}

}  // namespace vesk
