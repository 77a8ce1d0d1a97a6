/*
 * Ties its button to the pack's purchase pop-up at waking; the `PopUpManager` is looked up only at
 * the click.
 */
#include "game/Scripts/Packs/ChapterPackBtn.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"

namespace vesk {

void ChapterPackBtn::Describe(Fields& f) { f("button", _button); }

void ChapterPackBtn::Woke() {
  _button->OnClick.Add(this, [] { PopUpManager::Instance()->Open(PopUpKey::ChapterPackPurchase); });
}

}  // namespace vesk
