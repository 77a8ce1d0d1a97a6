/// Plays one clip that it can steer, and any number of one-shots beside it. Disabling it stops its clip.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vesk {

class AudioSource : public Component {
 public:
  void Describe(Fields& f) override;

  AudioClip Clip() const { return _clip; }
  /// Stops what is playing.
  void SetClip(AudioClip clip);

  /// From the clip's beginning.
  void Play();
  void Stop();

  /// With the volume and the pitch of this moment.
  void PlayOneShot(AudioClip clip) const;

  float Volume() const { return _settings.volume; }
  void SetVolume(float volume);
  float Pitch() const { return _settings.pitch; }

  /// The "Pitch" parameter of the mixer that the one-shots go through. It multiplies the source's own pitch.
  float MixerPitch() const { return _mixerPitch; }
  void SetMixerPitch(float pitch) { _mixerPitch = pitch; }

 private:
  void Disabled() override { Stop(); }

  AudioClip _clip;
  platform::VoiceSettings _settings;
  platform::VoiceId _voice = platform::VoiceId::None;
  float _mixerPitch = 1;
};

}  // namespace vesk
