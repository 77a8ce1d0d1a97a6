/// Audio through OpenAL Soft, to the default device or into memory.
#pragma once

#include <memory>

#include "platform/Audio.h"

namespace vesk::platform {

/// The default output device, or silence when there is none.
std::unique_ptr<Audio> OpenDesktopAudio();

/// The same mixer with no device behind it: time passes only while somebody listens.
class LoopbackAudio : public Audio {
 public:
  /// Waits for the sounds that are still being rendered, then returns the next stretch of the mix.
  virtual Samples Listen(float seconds) = 0;
};

std::unique_ptr<LoopbackAudio> OpenLoopbackAudio();

}  // namespace vesk::platform
