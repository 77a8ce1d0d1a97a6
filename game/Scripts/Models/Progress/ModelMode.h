/// The mode being played. It is not saved, so every launch starts in the classic one.
#pragma once

#include "engine/assets/Fields.h"
#include "framework/Architecture/Models/Models.h"

namespace vesk {

enum class ModeWQ { Classic = 0, Race = 1, Event = 2 };

inline EnumNames NamesOf(ModeWQ) {
  return {{"Classic", ModeWQ::Classic}, {"Race", ModeWQ::Race}, {"Event", ModeWQ::Event}};
}

struct ModeData {
  ModeWQ Mode = ModeWQ::Classic;
};

class ModelMode : public IModel {
 public:
  ModeData Data;
};

inline ModeWQ CurrentPlayMode() { return GetModel<ModelMode>().Data.Mode; }

}  // namespace vesk
