/// A stand-alone player of one tune, which follows the music setting.
#pragma once

#include "framework/Architecture/Models/Common/ModelSoundActive.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class AudioSource;

class SoundBgm : public SingletonBehaviour<SoundBgm> {
 public:
  void Describe(Fields& f) override;

  void Play();
  void Stop(bool isDestory);
  void SetState(SoundState state);

 private:
  void Started() override;

  float _volume = 0.25F;
  Ref<AudioSource> _audioSource;
};

}  // namespace vesk
