/// The clock of a timed stage, in seconds, and the stars that it is worth. Not saved.
#pragma once

#include <functional>
#include <utility>

#include "framework/Architecture/Models/IModel.h"

namespace vesk {

class ModelStagePlayState : public IModel {
 public:
  using StarRankCalculator = std::function<int(float timeLimit, float remainingTime)>;

  void Init(float time) { _timeLimit = RemainingTime = time; }
  float TimeLimit() const { return _timeLimit; }

  void SetStarRankCalculator(StarRankCalculator function) { _calculateStarCountFunction = std::move(function); }
  int StarRankCount() const {
    return _calculateStarCountFunction ? _calculateStarCountFunction(_timeLimit, RemainingTime) : 0;
  }

  float RemainingTime = 0;

 private:
  float _timeLimit = 0;
  StarRankCalculator _calculateStarCountFunction;
};

}  // namespace vesk
