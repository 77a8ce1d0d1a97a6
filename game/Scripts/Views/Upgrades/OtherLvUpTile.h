/// An upgrade that is bought level by level: one for a tap, and ever faster while its button is held.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Label;
class LongTappable;
class ParticleSystem;
class Speech;

class OtherLvUpTile : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(double upgradeCost, std::string parameterString, bool isUpgradable, std::function<void()> callback);
  void SetUpgradeCost(double upgradeCost, std::string parameterString, bool isUpgradable);
  /// Turning it off ends a hold.
  void SetUpgradable(bool isUpgradable);

  /// A press buys as it starts to be a hold, so the click that ends it does not buy again.
  void OnClick();
  void OnLongTapStart();
  void OnLongTapEnd();
  void PlayParticle();

 private:
  void Woke() override;
  void Enabled() override { _touchCount = 0; }
  void Disabled() override;

  Routine RepeatWhileHeld();
  void Buy();
  void ForgetTouches();

  Ref<Label> _upgradeCost;
  Ref<Label> _parameter;
  Ref<Button> _upgradeButton;
  Ref<LongTappable> _longTappable;
  Ref<ParticleSystem> _particleSystem;
  /// Tells a player who keeps tapping that the button can be held.
  Ref<Speech> _speech;
  std::vector<Ref<Button>> _cancelButtons;
  bool _isLongTap = false;
  /// Seconds between purchases. Each gives way to the next after `_timeChange` seconds.
  std::array<float, 3> _longTapTimes{0.2F, 0.1F, 0.05F};
  float _timeChange = 0.5F;
  std::size_t _longTimeIndex = 0;
  /// Short presses in a row.
  int _touchCount = 0;
  std::function<void()> _callback;
  RoutineHandle _repeat;
};

}  // namespace vesk
