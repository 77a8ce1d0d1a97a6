/*
 * Both pop-ups hook up their button in Woke and reach the shop through one shared helper, which
 * has the footer's tab group change tab.
 */
#include "game/Scripts/PopUps/Shop/PopUpItemLack.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"
#include "game/Scripts/UIs/Tabs/TabGroup.h"

namespace vesk {
namespace {

void OpenShopTab() { References::Instance()->FooterTabs().OnValueChanged(FooterTab::kShop); }

}  // namespace

void PopUpOpenShop::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("button", _button);
}

void PopUpOpenShop::Woke() {
  _button->OnClick.Add(this, [this] {
    OpenShopTab();
    Close();
  });
}

void PopUpItemLack::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("goButton", _goButton);
}

void PopUpItemLack::Woke() { _goButton->OnClick.Add(this, &PopUpItemLack::GoToShop); }

void PopUpItemLack::GoToShop() {
  Close();
  // The callback is taken out of the member before it is called, so a second press finds it empty.
  // It runs before the tab changes.
  if (onMove) std::exchange(onMove, {})();
  OpenShopTab();
}

}  // namespace vesk
