/// The mode being played. It is not saved, so every launch starts in the classic one.
#pragma once

#include "framework/Architecture/Models/Models.h"
#include "game/Scripts/MasterDatas/Modes/ModeWQ.h"

namespace vesk {

struct ModeData {
  ModeWQ Mode = ModeWQ::Classic;
};

class ModelMode : public IModel {
 public:
  ModeData Data;
};

inline ModeWQ CurrentPlayMode() { return GetModel<ModelMode>().Data.Mode; }

}  // namespace vesk
