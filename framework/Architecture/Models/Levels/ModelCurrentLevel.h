/// The level being played, for a game that is one row of levels or one row a mode.
#pragma once

#include "framework/Architecture/Models/SaveModel.h"
#include "framework/Events/GameEvent.h"

namespace vesk {

struct CurrentLevelRecord {
  void Describe(Fields& f);

  int ID = -1;  ///< -1 until a level is chosen.
  int Index = 0;
};

class ModelCurrentLevel : public SaveModel<CurrentLevelRecord> {
 public:
  static constexpr char SAVE_KEY[] = "CURRENT_LEVEL";

  ModelCurrentLevel() : SaveModel(SAVE_KEY, SecondLoad::IsIgnored) {}

  int ID() const { return Data.ID; }
  int Index() const { return Data.Index; }
  int Level() const { return Data.Index + 1; }

  void NextLevel() { SetLevel(Data.Index + 1); }
  /// Takes the id from `ModelLevelOrder`.
  void SetLevel(int index);
  void SetLevel(int index, int id) { Data = {.ID = id, .Index = index}; }
};

struct CurrentLevelData {
  void Describe(Fields& f) { f("Index", Index); }

  int Level() const { return Index + 1; }
  void NextLevel() { ++Index; }
  void SetLevel(int index) { Index = index; }

  int Index = 0;
};

class ModelCurrentLevelMode : public SaveModel<OrderedMap<GameMode, CurrentLevelData>> {
 public:
  static constexpr char SAVE_KEY[] = "CURRENT_LEVEL_MODE";

  ModelCurrentLevelMode() : SaveModel(SAVE_KEY, SecondLoad::IsIgnored) {}

  const OrderedMap<GameMode, CurrentLevelData>& CurrentLevelDataDic() const { return Data; }
  CurrentLevelData& GetLevelData(GameMode mode) { return Data[mode]; }
};

}  // namespace vesk
