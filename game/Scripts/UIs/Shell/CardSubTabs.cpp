/*
 * Finds the card screen through the screen manager, which must already exist, by its footer index.
 */
#include "game/Scripts/UIs/Shell/CardSubTabs.h"

#include "framework/Architecture/Flow/Screen/ScreenManager.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"

namespace vesk {

CardSubTabs* CardSubTabs::Find() { return ScreenManager::Instance()->GetScreen<CardSubTabs>(FooterTab::kCard); }

}  // namespace vesk
