/*
 * Steers one voice on the audio service and fires one-shots that it keeps no handle to. `Play`,
 * `SetClip` and disabling all go through `Stop`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "platform/Services.h"

namespace vesk {

void AudioSource::Describe(Fields& f) {
  f("clip", _clip);
  f("loop", _settings.loop);
  f("volume", _settings.volume);
  f("pitch", _settings.pitch);
  f.Check(_settings.volume >= 0 && _settings.pitch > 0, "the volume and the pitch must be positive");
}

void AudioSource::SetClip(AudioClip clip) {
  Stop();
  _clip = clip;
}

void AudioSource::Play() {
  // Stopping comes first, so a restart never leaves two voices, and a missing clip or inactive
  // source ends in silence.
  Stop();
  if (_clip && IsActiveAndEnabled()) _voice = Platform().audio->Start(_clip.Prepare(), _settings);
}

// The voice is forgotten as it is stopped.
void AudioSource::Stop() { Platform().audio->Stop(std::exchange(_voice, platform::VoiceId::None)); }

void AudioSource::PlayOneShot(AudioClip clip) const {
  if (clip) Platform().audio->PlayOnce(clip.Prepare(), _settings.volume, _settings.pitch * _mixerPitch);
}

void AudioSource::SetVolume(float volume) {
  // Code is held to 0 to 1, whereas `Describe` accepts louder values.
  _settings.volume = Clamp01(volume);
  Platform().audio->Adjust(_voice, _settings);
}

}  // namespace vesk
