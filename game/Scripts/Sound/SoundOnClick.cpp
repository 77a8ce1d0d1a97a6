/*
 * Adds a click sound to the button found on the same node, looking up the sound manager at each
 * click.
 */
#include "game/Scripts/Sound/SoundOnClick.h"

#include "engine/ui/Button.h"
#include "framework/Sound/SoundManager.h"

namespace vesk {

void SoundOnClick::Started() {
  GetNode().Get<Button>().OnClick.Add(this, [] {
    if (const auto sounds = SoundManager::Instance()) sounds->Play("click");
  });
}

}  // namespace vesk
