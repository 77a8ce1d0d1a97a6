/// A field that names a score under `content/sound/`, such as "effects/click". Copies share one rendering.
#pragma once

#include <string_view>

#include "engine/core/Errors.h"
#include "platform/Audio.h"

namespace vesk {

class Fields;

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string_view name, Source wantedBy = {});

  explicit operator bool() const { return _shared != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// The first call has the score rendered in the background; make it early to have the sound ready in time.
  platform::SoundId Prepare() const;

 private:
  struct Shared;

  Shared* _shared = nullptr;
};

void Visit(Fields& f, AudioClip& clip);

}  // namespace vesk
