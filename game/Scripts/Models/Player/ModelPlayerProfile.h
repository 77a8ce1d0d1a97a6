/// The name under which the player appears in the race.
#pragma once

#include <string>
#include <utility>

#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

struct PlayerProfileData {
  void Describe(Fields& f) {
    f("Name", Name);
    f("HasAlreadySetName", HasAlreadySetName);
  }

  void SetName(std::string name) {
    Name = std::move(name);
    HasAlreadySetName = true;
  }

  std::string Name;
  bool HasAlreadySetName = false;
};

class ModelPlayerProfile : public SaveModel<PlayerProfileData> {
 public:
  ModelPlayerProfile() : SaveModel("PlayerProfile") {}
};

}  // namespace vesk
