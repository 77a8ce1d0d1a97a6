/// The stories whose pack has been delivered.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"

namespace vesk {

class StoryPackProgressData {
 public:
  /// A story that no one could reach, or one that has had its pack twice, counts as damage.
  void Describe(Fields& f) {
    f("Delivered", _delivered);
    f.Check(std::ranges::all_of(_delivered,
                                [this](int story) {
                                  return story >= 0 && story < LevelOfStageData::kMostStories &&
                                         std::ranges::count(_delivered, story) == 1;
                                }),
            "no story has had its pack twice");
  }

  bool HasDelivered(int storyIndex) const { return std::ranges::count(_delivered, storyIndex) > 0; }

  /// False, with nothing changed, for a story that has had its pack.
  bool AddDelivered(int storyIndex) {
    if (HasDelivered(storyIndex)) return false;
    _delivered.push_back(storyIndex);
    OnValueChange.Raise();
    return true;
  }

  Signal<> OnValueChange;

 private:
  std::vector<int> _delivered;
};

class ModelStoryPackProgress : public SaveModel<StoryPackProgressData> {
 public:
  ModelStoryPackProgress() : SaveModel("StoryPackProgress") {}
};

}  // namespace vesk
