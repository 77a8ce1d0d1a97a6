/// The play modes. The tables keep rows by mode, and the records keep a story and a deck for each.
#pragma once

#include "engine/assets/Fields.h"

namespace vesk {

enum class ModeWQ { Classic = 0, Race = 1, Event = 2 };

inline EnumNames NamesOf(ModeWQ) {
  return {{"Classic", ModeWQ::Classic}, {"Race", ModeWQ::Race}, {"Event", ModeWQ::Event}};
}

}  // namespace vesk
