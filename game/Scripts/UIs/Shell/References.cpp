/*
 * Binds the shared scene parts and answers questions about them, asking the navigation lock about
 * battles and the footer about tabs.
 */
#include "game/Scripts/UIs/Shell/References.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "framework/Effects/FadeInOut.h"
#include "game/Scripts/UIs/Shell/ReleasedTabs.h"

namespace vesk {

void References::Describe(Fields& f) {
  f("FadeInOutPanel", FadeInOutPanel);
  f("HeaderText", HeaderText);
  f("FooterUI", FooterUI);
  f("Navigation", Navigation);
}

bool References::IsBattleUnderWay() {
  const auto references = Instance();
  return references && references->Navigation->IsLocked();
}

// The footer's node must carry a component that implements `ReleasedTabs`.
bool References::IsReleased(int footerTab) const { return FooterUI->Get<ReleasedTabs>().IsReleased(footerTab); }

}  // namespace vesk
