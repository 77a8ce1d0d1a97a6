/*
 * Sets all views in one pass, so a node listed twice takes the state of its later entry.
 */
#include "game/Scripts/UIs/Widgets/ViewSwitcher.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace vesk {

void ViewSwitcher::Describe(Fields& f) { f.Required("views", _views); }

void ViewSwitcher::SwitchView(int index) {
  for (int i = 0; i < std::ssize(_views); ++i) _views[i]->SetActive(i == index);
}

}  // namespace vesk
