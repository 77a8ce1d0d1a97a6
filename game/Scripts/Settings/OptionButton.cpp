/*
 * Adds a click listener at start that opens the settings pop-up through the PopUpManager, by its
 * key.
 */
#include "game/Scripts/Settings/OptionButton.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"

namespace vesk {

void OptionButton::Describe(Fields& f) { f("button", _button); }

void OptionButton::Started() {
  _button->OnClick.Add(this, [] { PopUpManager::Instance()->Open(PopUpKey::SETTING); });
}

}  // namespace vesk
