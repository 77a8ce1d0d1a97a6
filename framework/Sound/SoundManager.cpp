/*
 * Looks sounds up by name and sends effects to its own source and music to the music player. The
 * effect overloads all end in the one that takes a float pitch, which checks the setting.
 */
#include "framework/Sound/SoundManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/Architecture/Models/Common/ModelSoundActive.h"
#include "framework/Sound/BGMAudio.h"

namespace vesk {
namespace {

/// True too before the settings exist.
bool EffectsAreOn() { return !Models::Instance() || GetModel<ModelSoundActive>().ActiveStateSE() == SoundState::On; }

}  // namespace

void SoundManager::SoundSet::Describe(Fields& f) {
  f.Required("Name", Name);
  f.Required("Sound", Sound);
}

void SoundManager::Describe(Fields& f) {
  f("bgmAudio", _bgmAudio);
  f("sounds", _sounds);
  f("audioSource", _audioSource);
  f("pitchList", _pitchList);
  f.Check(!_pitchList.empty(), "the pitch list must not be empty");
}

void SoundManager::Woke() {
  if (!CheckInstance()) return;
  for (const SoundSet& set : _sounds) set.Sound.Prepare();
}

void SoundManager::Started() { GetNode().KeepAcrossScenes(); }

// The mixer goes back to 1 first; then the source's own pitch is passed on as the mixer pitch.
void SoundManager::Play(std::string_view name) {
  _audioSource->SetMixerPitch(1);
  Play(name, _audioSource->Pitch());
}

void SoundManager::Play(std::string_view name, float pitch) {
  // With effects off the name is not looked up, so a missing one goes unreported.
  if (!EffectsAreOn()) return;
  if (const SoundSet* set = FindOrReport(name)) {
    _audioSource->SetMixerPitch(pitch);
    _audioSource->PlayOneShot(set->Sound);
  }
}

// The argument's type picks the overload: 1 is an index, 1.0F a pitch. With three pitches, 7
// becomes 2 and -1 becomes 0. The list must not be empty, or the upper bound would be -1.
void SoundManager::Play(std::string_view name, int pitchIdx) {
  Play(name, _pitchList[std::clamp(pitchIdx, 0, static_cast<int>(_pitchList.size()) - 1)]);
}

void SoundManager::ChangeBGM(std::string_view name) {
  if (const SoundSet* set = FindOrReport(name)) {
    _bgmAudio->ChangeBGM(set->Sound);
  } else {
    // An unknown name is reported and also fades out the current tune.
    StopBGM();
  }
}

void SoundManager::StopBGM() { _bgmAudio->Stop(false); }

// The first of two equal names wins. The pointer leads into _sounds and holds while that list is
// unchanged.
const SoundManager::SoundSet* SoundManager::FindOrReport(std::string_view name) const {
  const auto found = std::ranges::find(_sounds, name, &SoundSet::Name);
  if (found != _sounds.end()) return &*found;
  ReportFault("Sound Missing " + std::string(name));
  return nullptr;
}

}  // namespace vesk
