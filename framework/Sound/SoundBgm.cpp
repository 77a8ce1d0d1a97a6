/*
 * Fades its single tune in or out as the music setting changes, with the same length both ways.
 * The fade-in runs on this component, whereas the fade-out goes through RunToItsEnd.
 */
#include "framework/Sound/SoundBgm.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "framework/Sound/MusicFades.h"

namespace vesk {
namespace {

constexpr float kFadeSeconds = 0.5F;

}  // namespace

void SoundBgm::Describe(Fields& f) {
  f("volume", _volume);
  f("audioSource", _audioSource);
}

// The models must exist by now, as the setting is read without a test. The present state is
// applied first, and the subscription then brings later changes.
void SoundBgm::Started() {
  _audioSource->SetVolume(_volume);
  auto& modelSoundActive = GetModel<ModelSoundActive>();
  SetState(modelSoundActive.ActiveStateBGM());
  modelSoundActive.OnValueChangedBGM.Add(this, &SoundBgm::SetState);
}

void SoundBgm::SetState(SoundState state) { state == SoundState::On ? Play() : Stop(false); }

void SoundBgm::Play() {
  GetNode().KeepAcrossScenes();
  Run(FadeMusicIn({_audioSource, _volume, kFadeSeconds}));
}

void SoundBgm::Stop(bool isDestory) {
  RunToItsEnd(*this, FadeMusicOut({_audioSource, _volume, kFadeSeconds}, isDestory ? this : nullptr));
}

}  // namespace vesk
