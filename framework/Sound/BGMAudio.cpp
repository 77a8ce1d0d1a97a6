/*
 * Drives one audio source through the shared fades. The music setting, read once at the start and
 * then followed by signal, leads to Play or Stop, while ChangeBGM swaps the clip between a
 * fade-out and a fade-in.
 */
#include "framework/Sound/BGMAudio.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "framework/Sound/MusicFades.h"

namespace vesk {

void BGMAudio::Describe(Fields& f) {
  f("volume", _volume);
  f("fadeTimeStart", _fadeTimeStart);
  f("fadeTimeStop", _fadeTimeStop);
  f("audioSource", _audioSource);
}

void BGMAudio::Started() {
  _audioSource->SetVolume(_volume);
  // Without the models nothing is started or subscribed here; just the volume is set.
  if (!Models::Instance()) return;
  auto& modelSoundActive = GetModel<ModelSoundActive>();
  SetState(modelSoundActive.ActiveStateBGM());
  modelSoundActive.OnValueChangedBGM.Add(this, &BGMAudio::SetState);
}

void BGMAudio::SetState(SoundState state) { state == SoundState::On ? Play() : Stop(false); }

void BGMAudio::Play() {
  _isPlay = true;
  GetNode().KeepAcrossScenes();
  Run(FadeMusicIn({_audioSource, _volume, _fadeTimeStart}));
}

void BGMAudio::Stop(bool isDestory) {
  _isPlay = false;
  RunToItsEnd(*this, FadeMusicOut({_audioSource, _volume, _fadeTimeStop}, isDestory ? this : nullptr));
}

void BGMAudio::ChangeBGM(AudioClip clip) {
  if (MusicIsOn()) RunToItsEnd(*this, SwapClip(clip));
}

Routine BGMAudio::SwapClip(AudioClip clip) {
  const MusicFade out{_audioSource, _volume, _fadeTimeStop};
  const MusicFade in{_audioSource, _volume, _fadeTimeStart};
  // After a Stop there is no second fade-out, which would begin by jumping back to full volume.
  // With the default times a swap takes about 0.25 + 1 seconds.
  if (_isPlay) co_await FadeMusicOut(out, nullptr);
  _audioSource->SetClip(clip);
  co_await FadeMusicIn(in);
}

}  // namespace vesk
