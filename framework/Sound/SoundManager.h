/// Plays effects and music by name, as far as the player's settings allow. It lasts the whole run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class AudioSource;
class BGMAudio;

/// A name that is not in its list is a fault.
class SoundManager : public SingletonBehaviour<SoundManager> {
 public:
  struct SoundSet {
    void Describe(Fields& f);

    std::string Name;
    AudioClip Sound;
  };

  void Describe(Fields& f) override;

  void Play(std::string_view name);
  void Play(std::string_view name, float pitch);
  /// At a pitch from the list; an index past its end takes the last.
  void Play(std::string_view name, int pitchIdx);

  void ChangeBGM(std::string_view name);
  void StopBGM();

 private:
  void Woke() override;
  void Started() override;

  const SoundSet* FindOrReport(std::string_view name) const;

  Ref<BGMAudio> _bgmAudio;
  std::vector<SoundSet> _sounds;
  Ref<AudioSource> _audioSource;
  std::vector<float> _pitchList{1};
};

}  // namespace vesk
