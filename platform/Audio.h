/// The loudspeaker: it keeps sounds and mixes the ones that are playing. A limiter holds the mix to full scale.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vesk::platform {

inline constexpr int kSampleRate = 44100;

struct StereoSample {
  float left = 0;
  float right = 0;
};

using Samples = std::vector<StereoSample>;

enum class SoundId : std::uint32_t { None };

/// One playing of a sound. The id of a voice that has ended is harmless to use.
enum class VoiceId : std::uint32_t { None };

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

class Audio {
 public:
  virtual ~Audio() = default;

  /// Returns at once: `render` runs on another thread, or never where nobody can hear the result. The one-shots of
  /// all the sounds that name one `group` share the limit on how many are heard at a time; "" is a group of none.
  virtual SoundId AddSound(std::function<Samples()> render, std::string group) = 0;

  /// A sound that is still being rendered starts as soon as it is ready.
  virtual VoiceId Start(SoundId sound, VoiceSettings settings) = 0;
  virtual void Adjust(VoiceId voice, VoiceSettings settings) = 0;
  virtual void Stop(VoiceId voice) = 0;

  /// Plays a sound to its end. However often it is asked for, only a few of one sound, or of one group, are heard at
  /// a time.
  virtual void PlayOnce(SoundId sound, float volume, float pitch) = 0;

  /// Holds every voice where it is, for as long as the game is in the background.
  virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace vesk::platform
