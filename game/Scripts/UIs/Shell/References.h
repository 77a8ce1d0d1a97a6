/// The parts of the game scene that all screens share.
#pragma once

#include "framework/Architecture/SingletonBehaviour.h"
#include "game/Scripts/UIs/Shell/NavigationLock.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"
#include "game/Scripts/UIs/Tabs/TabGroup.h"

namespace vesk {

class FadeInOut;
class Label;

class References : public SingletonBehaviour<References> {
 public:
  void Describe(Fields& f) override;

  /// False where there is no game scene.
  static bool IsBattleUnderWay();

  TabGroup& FooterTabs() const { return FooterUI->Get<TabGroup>(); }
  /// False for a `FooterTab` that no progress opens. Nothing may lead the player there.
  bool IsReleased(int footerTab) const;

  Ref<FadeInOut> FadeInOutPanel;
  Ref<Label> HeaderText;
  Ref<Node> FooterUI;
  Ref<NavigationLock> Navigation;
};

}  // namespace vesk
