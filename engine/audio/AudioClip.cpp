/*
 * Loads each score once a run and shares it among all clips of that name. The constructor reads
 * the score; `Prepare` hands it to the audio service once and keeps the sound's id.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/audio/ScoreReader.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/PerRun.h"
#include "platform/Services.h"

namespace vesk {

struct AudioClip::Shared {
  Score score;
  std::optional<platform::SoundId> sound;
};

AudioClip::AudioClip(std::string_view name, Source wantedBy) {
  auto& loaded = PerRun<std::map<std::string, Shared, std::less<>>>();
  auto found = loaded.find(name);
  if (found == loaded.end()) found = loaded.emplace(name, Shared{ReadScore(name, wantedBy)}).first;
  // A `std::map` never moves its entries, so this pointer survives later insertions.
  _shared = &found->second;
}

platform::SoundId AudioClip::Prepare() const {
  if (!_shared) return platform::SoundId::None;
  if (!_shared->sound) {
    // The group is copied out first because the next statement moves the whole score into the
    // callback.
    std::string group = _shared->score.group;
    _shared->sound =
        Platform().audio->AddSound([score = std::move(_shared->score)] { return Synthesise(score); }, std::move(group));
  }
  return *_shared->sound;
}

void Visit(Fields& f, AudioClip& clip) {
  if (!f.IsReading()) return;
  clip = f.ReadText().empty() ? AudioClip() : AudioClip(f.ReadText(), f.Input().source);
}

}  // namespace vesk
