/*
 * Exposes three sound calls as named operations that animation events can invoke, and passes each
 * on to the sound manager. Where there is no manager, the calls do nothing.
 */
#include "game/Scripts/Sound/AnimatorSE.h"

#include "engine/assets/CheckedOperation.h"
#include "engine/audio/SoundName.h"
#include "framework/Sound/SoundManager.h"

namespace vesk {

void AnimatorSE::Describe(Fields& f) {
  // Event markup refers to these operations by their strings, so renaming one breaks the
  // animations that call it.
  f.Operation("PlaySE", Taking<SoundName>([this](const std::string& seName) { PlaySE(seName); }));
  f.Operation("PlayBGM", Taking<SoundName>([this](const std::string& seName) { PlayBGM(seName); }));
  f.Operation("StopBGM", [this] { StopBGM(); });
}

void AnimatorSE::PlaySE(std::string_view seName) {
  if (const auto sounds = SoundManager::Instance()) sounds->Play(seName);
}

void AnimatorSE::PlayBGM(std::string_view seName) {
  if (const auto sounds = SoundManager::Instance()) sounds->ChangeBGM(seName);
}

void AnimatorSE::StopBGM() {
  if (const auto sounds = SoundManager::Instance()) sounds->StopBGM();
}

}  // namespace vesk
