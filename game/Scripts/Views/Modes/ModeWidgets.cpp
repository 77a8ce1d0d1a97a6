/*
 * Chooses sprites by the current play mode. The coin widget sets its sprite when enabled and then
 * follows the manager's mode changes until it is disabled, while the production widget reads the
 * mode only when it is enabled.
 */
#include "game/Scripts/Views/Modes/ModeWidgets.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/UIs/Widgets/SpriteSetter.h"

namespace vesk {

void CoinWithSpriteSetter::Describe(Fields& f) { f("spriteSetter", _spriteSetter); }

void CoinWithSpriteSetter::Enabled() {
  const std::string& key = _spriteSetter->Key();
  if (key != "coin" && key != "coin_race" && key != "coin_event") return;
  // A change made while the widget was disabled was not heard, so the current mode is applied
  // before listening for the next one.
  OnModeChanged(PlayModeManager::GetPlayMode());
  if (const auto manager = PlayModeManager::Instance()) {
    manager->OnModeChanged.Add(this, &CoinWithSpriteSetter::OnModeChanged);
  }
}

void CoinWithSpriteSetter::Disabled() {
  // Also runs for a setter whose key made Enabled return early; there is then no subscription to
  // remove.
  if (const auto manager = PlayModeManager::Instance()) manager->OnModeChanged.RemoveAll(this);
}

void CoinWithSpriteSetter::OnModeChanged(ModeWQ mode) {
  switch (mode) {
    case ModeWQ::Classic: return _spriteSetter->SetSprite("coin");
    case ModeWQ::Race: return _spriteSetter->SetSprite("coin_race");
    // Each event has a coin of its own, which the setter shows without a key.
    case ModeWQ::Event: return _spriteSetter->SetSprite(PlayModeManager::GetEventInfo().CashIcon);
  }
}

void ProductionImageSwitcher::Describe(Fields& f) { f("icon", _icon); }

void ProductionImageSwitcher::Enabled() {
  const bool isEvent = PlayModeManager::GetPlayMode() == ModeWQ::Event;
  // Classic and race share the common production icon; only an event brings its own.
  _icon->SetSprite(isEvent ? PlayModeManager::GetEventInfo().ProductIcon : GetData<SharedResources>().Production());
}

}  // namespace vesk
