/// The names of the screens that the player has passed through. Not saved.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/Architecture/Models/IModel.h"

namespace vesk {

class ModelScreenSequence : public IModel {
 public:
  void Init(std::string screenName) { _screenSequence = {std::move(screenName)}; }
  void Next(std::string modeName) { _screenSequence.push_back(std::move(modeName)); }
  void Back() {
    if (!_screenSequence.empty()) _screenSequence.pop_back();
  }

  /// Analytics know every screen by this one name.
  static std::string GetCurrentScreen() { return "Default"; }

 private:
  std::vector<std::string> _screenSequence;
};

}  // namespace vesk
