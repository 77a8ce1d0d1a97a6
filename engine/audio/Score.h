/// What the synthesiser plays: parts, each a list of notes for one instrument.
#pragma once

#include <string>
#include <vector>

namespace vesk {

/// The three noises take their colour from the note: they hold what lies below it, around it and above it.
enum class Wave { Sine, Triangle, Square, Pulse, Saw, Rumble, Wind, Hiss };

/// Times are in seconds, intervals in semitones.
struct Instrument {
  Wave wave = Wave::Sine;

  float attack = 0.002F;
  float decay = 0.2F;  ///< Until the level has all but reached `sustain`.
  float sustain = 0;
  float release = 0.05F;

  float bend = 0;  ///< A note starts this far off its pitch, and is there after `bendTime`.
  float bendTime = 0.1F;
  float slide = 0;  ///< Each second, for as long as the note lasts.
  float vibrato = 0;
  float vibratoRate = 5.5F;
  float detune = 0;  ///< Adds a second voice this far away.

  float ring = 0;  ///< How hard a sine at `ringRatio` times the pitch shakes the wave's phase; fades with the note.
  float ringRatio = 2;
  float brightness = 0;  ///< Overtones above this many times the pitch are damped, more as the note fades. 0: none.
};

struct Note {
  float start = 0;
  float length = 0;
  float pitch = 0;  ///< In semitones; 69 is the A at 440 Hz.
};

struct Part {
  Instrument instrument;
  std::vector<Note> notes;
  float volume = 1;  ///< Relative to the other parts.
  float pan = 0;     ///< From -1 (left) to 1.
  float echo = 0;    ///< How loud the first echo is.
};

struct Score {
  std::vector<Part> parts;
  float length = 0;  ///< Up to the end of the last step.
  float echoTime = 0.12F;
  float peak = 0.5F;  ///< The mix is scaled so that this is its loudest sample.
  bool loop = false;  ///< What rings on past the end is heard at the start.
  std::string group;  ///< Sounds of one group, such as the blows of a battle, are capped together.
};

}  // namespace vesk
