/*
 * Leads to the shop from buttons elsewhere and decides when those buttons are seen. A click passes
 * the shop's index to the footer's tab group, while the presenter follows the game events to hide
 * the buttons at START and bring them back at READY.
 */
#include "game/Scripts/Shop/ShopButton.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"
#include "game/Scripts/UIs/Tabs/TabGroup.h"

namespace vesk {

void ShopButton::Describe(Fields& f) { f("button", _button); }

void ShopButton::Woke() { _button->OnClick.Add(this, &ShopButton::OnClick); }

void ShopButton::OnClick() { References::Instance()->FooterTabs().OnValueChanged(FooterTab::kShop); }

void ShopButtonPresenter::Describe(Fields& f) { f("shopButton", _shopButton); }

void ShopButtonPresenter::Enabled() { GameEvents::OnEvent().Add(this, &ShopButtonPresenter::OnEvent); }

void ShopButtonPresenter::Disabled() { GameEvents::OnEvent().Remove(this, &ShopButtonPresenter::OnEvent); }

void ShopButtonPresenter::SetActive(bool isActive) {
  // A request to show is granted only from the threshold on: with a need of 3, two battles keep
  // the buttons hidden. As READY asks again, they appear without a restart.
  const bool shows = isActive && ModelUserProperty::GetBattleCount() >= GameConstant::Get().ShopOpenBattleCount;
  for (const Ref<Node>& button : _shopButton) {
    if (button) button->SetActive(shows);
  }
}

void ShopButtonPresenter::OnEvent(const GameEvent& gameEvent) {
  if (gameEvent.Name == EventKind::START) SetActive(false);
  if (gameEvent.Name == EventKind::READY) SetActive(true);
}

}  // namespace vesk
