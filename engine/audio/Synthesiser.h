/// Turns a score into samples. The same score always gives the same samples; any thread may call it.
#pragma once

#include "engine/audio/Score.h"
#include "platform/Audio.h"

namespace vesk {

platform::Samples Synthesise(const Score& score);

}  // namespace vesk
