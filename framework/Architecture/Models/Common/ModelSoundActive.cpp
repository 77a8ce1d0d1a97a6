/*
 * Forwards each load, save and cloud step to the two settings, music first.
 */
#include "framework/Architecture/Models/Common/ModelSoundActive.h"

namespace vesk {

void ModelSoundActive::Load() {
  // Reading again would replace choices not yet saved with the stored ones.
  if (_isLoaded) return;
  _bgm.Load();
  _se.Load();
  _isLoaded = true;
}

void ModelSoundActive::Save() {
  _bgm.Save();
  _se.Save();
}

void ModelSoundActive::CloudLoad() {
  _bgm.CloudLoad();
  _se.CloudLoad();
}

void ModelSoundActive::CloudSave() {
  _bgm.CloudSave();
  _se.CloudSave();
}

}  // namespace vesk
