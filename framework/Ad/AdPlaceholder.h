/// The screen that stands in for a full-screen ad. It counts down in real time while the game's time stands still.
#pragma once

#include <functional>
#include <vector>

#include "framework/Architecture/SingletonBehaviour.h"
#include "platform/Ads.h"

namespace vesk {

class Button;
class Image;
class Label;

class AdPlaceholder : public SingletonBehaviour<AdPlaceholder>, public platform::AdScreen {
 public:
  void Describe(Fields& f) override;

  /// Only a rewarded ad can be left before its end.
  void Present(platform::AdFormat format, std::function<void(bool watchedToEnd)> left) override;
  bool IsPresenting() const override { return static_cast<bool>(_left); }

 private:
  void Woke() override;
  void Destroyed() override;
  void LateStep() override;

  void HoldTime();
  void Redraw();
  void Leave();
  bool IsWatched() const { return _secondsLeft <= 0; }

  Ref<Node> _screen;
  Ref<Button> _closeButton;
  Ref<Label> _countdown;
  Ref<Image> _progress;
  std::vector<Ref<Node>> _whileCounting;
  std::vector<Ref<Node>> _whenWatched;
  std::vector<Ref<Node>> _rewardedOnly;
  float _seconds = 3;

  /// Set while it is shown.
  std::function<void(bool)> _left;
  bool _isRewarded = false;
  float _secondsLeft = 0;
  float _heldTimeScale = 0;
};

}  // namespace vesk
