/*
 * Fills in the sound and vibration settings once, as the component starts, and only where a
 * setting is still unselected.
 */
#include "game/Scripts/Sound/SoundInit.h"

#include "engine/assets/Fields.h"
#include "framework/Architecture/Models/Common/ModelSoundActive.h"
#include "framework/Architecture/Models/Common/ModelVibrationActive.h"

namespace vesk {

void SoundInit::Describe(Fields& f) {
  f("bgmActive", _bgmActive);
  f("seActive", _seActive);
}

void SoundInit::Started() {
  if (!Models::Instance()) return;
  auto& sound = GetModel<ModelSoundActive>();
  // Each setting is tested by itself, so a choice made for music does not keep effects or
  // vibration from getting their first value.
  if (sound.ActiveStateBGM() == SoundState::NotSelected) sound.SetActiveBGM(_bgmActive);
  if (sound.ActiveStateSE() == SoundState::NotSelected) sound.SetActiveSE(_seActive);
  auto& vibration = GetModel<ModelVibrationActive>();
  if (vibration.ActiveState() == VibrationState::NotSelected) vibration.SetActive(true);
}

}  // namespace vesk
