/*
 * Folds a group's tint, flash, grey and tap switch into the draw state handed down its subtree.
 */
#include "engine/render/CanvasGroup.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace vesk {

void CanvasGroup::Describe(Fields& f) {
  f("color", _look.tint);
  f("alpha", _look.tint.a);
  f("flash", _look.flash);
  f("grey", _look.isGrey);
  f("taps", _takesTaps);
}

void CanvasGroup::Amend(DrawState& state) const {
  state.look.tint = state.look.tint * _look.tint;
  // The stronger flash wins: 0.3 under 0.5 stays 0.5.
  state.look.flash = std::max(state.look.flash, _look.flash);
  state.look.isGrey |= _look.isGrey;
  state.takesTaps &= _takesTaps;
}

}  // namespace vesk
