/// The hit points of a unit or a castle, with their bar and the blink of a hit. It is what attacks aim at.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vesk {

class CanvasGroup;
class GameEventDouble;
class Graphic;
class Image;
class Label;
class ParticleSystem;

class HasHP : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(double hp, bool hasText, bool isFirstHPBarShow, GameEventDouble* onDamaged);

  void TakeDamage(double damage);
  void TakeDamageCritical(double damage);
  void HideHPBar();

  double HP() const { return _hp; }
  bool IsAlive() const { return _hp > 0; }

  /// Raised with the hit points actually lost.
  Ref<GameEventDouble> OnDamaged;

 private:
  void Step() override;

  void UseSharedBar();
  void ShowHP();
  void StepBlink();
  void TintBody(float blend);

  double _hp = 100;
  double _maxHP = 100;

  Ref<Image> _hpBar;
  Ref<Image> _hpBarDamage;
  Ref<Label> _hpText;
  /// One that has a child gets the shared bar in that child's place.
  Ref<Node> _hpBarObject;
  bool _hasText = false;
  /// Fill a second.
  float _damageHpBarSpeed = 0.6F;

  /// What blinks: whole puppets, and single graphics.
  std::vector<Ref<CanvasGroup>> _bodyImages;
  std::vector<Ref<Graphic>> _bodyImages2;
  Ref<ParticleSystem> _sparks;
  /// Seconds for each half of a blink.
  float _blinkSpeed = 0.1F;
  Color _originalColor;
  Color _blinkColor{0.9F, 0.9F, 0.9F, 1};
  /// How near to white the body is in the middle of a blink.
  float _blinkFlash = 0;
  /// In halves of a blink, since the latest hit.
  std::optional<float> _blinkProgress;
};

}  // namespace vesk
