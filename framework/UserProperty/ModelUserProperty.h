/// Saves the record of how the player uses the game.
#pragma once

#include "framework/Architecture/Models/SaveModel.h"
#include "framework/UserProperty/UserProperty.h"

namespace vesk {

class ModelUserProperty : public SaveModel<UserProperty> {
 public:
  static constexpr char SAVE_KEY[] = "USER_PROPERTY";

  ModelUserProperty() : SaveModel(SAVE_KEY, SecondLoad::IsIgnored) {}

  /// The battles started since installation, by which most features open.
  static int GetBattleCount() { return GetModel<ModelUserProperty>().Data.StartCount(); }
};

}  // namespace vesk
