/*
 * Hides the other groups before it shows the chosen one, so a node that belongs to both ends up
 * visible.
 */
#include "game/Scripts/UIs/Widgets/UISwitcher.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace vesk {

void UIGroup::Describe(Fields& f) { f("UIObjects", UIObjects); }

void UIGroup::SetActive(bool active) const {
  for (const auto& node : UIObjects) node->SetActive(active);
}

void UISwitcher::Describe(Fields& f) { f("groups", _groups); }

void UISwitcher::SwitchUI(int index) {
  // A negative index becomes a huge unsigned number, so it matches no group and fails the bounds
  // check below.
  const auto chosen = static_cast<std::size_t>(index);
  for (std::size_t i = 0; i < _groups.size(); ++i) {
    if (i != chosen) _groups[i].SetActive(false);
  }
  if (chosen < _groups.size()) _groups[chosen].SetActive(true);
}

}  // namespace vesk
