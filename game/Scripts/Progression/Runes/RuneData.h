/// What a rune's view or profile shows of one place on the board: the table's entry joined with its saved level.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/Scripts/MasterDatas/Skills/RuneListInfo.h"

namespace vesk {

struct RuneProgressData;

enum class RuneState {
  Locked = 0,
  Unlocked = 1,
  Completed = 2,
};

struct RuneData {
  RuneData() = default;
  RuneData(const RuneInfo& rune, const RuneProgressData& runeProgress) { Update(rune, runeProgress); }

  void Update(const RuneInfo& rune, const RuneProgressData& runeProgress);

  /// An empty place of a row holds no rune.
  bool IsEmpty() const { return _data == nullptr; }
  const RuneInfo& GetRuneInfo() const { return *_data; }

  int ID() const { return _data->ID; }
  const Sprite& Icon() const { return _data->Rune->Icon; }
  std::string Name() const;
  int MaxLevel() const { return _data->Rune->MaxLevel; }
  vesk::RuneType EffectType() const { return _data->Rune->RuneType; }
  float EffectValue() const { return _data->Rune->Value(Level); }
  std::string EffectString() const { return _data->Rune->EffectString(Level); }
  const std::vector<int>& Prerequisites() const { return _data->Prerequisites; }

  int Level = 0;
  RuneState State = RuneState::Locked;

 private:
  const RuneInfo* _data = nullptr;
};

}  // namespace vesk
