#include "game/Scripts/Shop/ShopButton.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Screens/References.h"
#include "game/Scripts/Screens/ScreenNames.h"
#include "game/Scripts/UIs/Tabs/TabGroup.h"

namespace vesk {

void ShopButton::Describe(Fields& f) { f("button", _button); }

void ShopButton::Woke() { _button->OnClick.Add(this, &ShopButton::OnClick); }

void ShopButton::OnClick() { References::Instance()->FooterTabs().OnValueChanged(FooterTab::kShop); }

}  // namespace vesk
