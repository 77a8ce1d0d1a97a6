/// The sound manager's music player: it follows the music setting, and fades from one tune to the next.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Common/ModelSoundActive.h"

namespace vesk {

class AudioSource;

class BGMAudio : public Component {
 public:
  void Describe(Fields& f) override;

  void Play();
  void Stop(bool isDestory);
  /// While the music is switched off the request is dropped, not kept for later.
  void ChangeBGM(AudioClip clip);
  void SetState(SoundState state);

 private:
  void Started() override;

  Routine SwapClip(AudioClip clip);

  float _volume = 1;
  float _fadeTimeStart = 1;
  float _fadeTimeStop = 0.25F;
  Ref<AudioSource> _audioSource;
  /// Started and not stopped since. A change of tune leaves it as it is.
  bool _isPlay = true;
};

}  // namespace vesk
