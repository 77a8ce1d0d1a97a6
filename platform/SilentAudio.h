/// The audio of a run that nobody listens to. It renders nothing.
#pragma once

#include "platform/Audio.h"

namespace vesk::platform {

class SilentAudio : public Audio {
 public:
  SoundId AddSound(std::function<Samples()>, std::string) override { return SoundId::None; }
  VoiceId Start(SoundId, VoiceSettings) override { return VoiceId::None; }
  void Adjust(VoiceId, VoiceSettings) override {}
  void Stop(VoiceId) override {}
  void PlayOnce(SoundId, float, float) override {}
  void SetSuspended(bool) override {}
};

}  // namespace vesk::platform
