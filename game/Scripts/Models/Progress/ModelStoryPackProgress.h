/// The stories whose pack has been delivered.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/Architecture/Models/SaveModel.h"

namespace vesk {

class StoryPackProgressData {
 public:
  void Describe(Fields& f) { f("Delivered", _delivered); }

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
