/// A side's base, whose fall decides a battle. It is drawn as the left one, and turned to stand on the right.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/Battle/IUpdate.h"

namespace vesk {

class Animator;
class GameEvent_;
class GameEventDouble;
class GameEventListenerDouble;
class HasHP;
class ShakeObject;
class ViewSwitcher;

class Castle : public Component, public IUpdate {
 public:
  void Describe(Fields& f) override;

  /// Also makes a fallen castle stand again. A turned one is the enemy's. Either channel may be null.
  void SetUP(double hp, bool isTurned, GameEventDouble* onDamaged, GameEvent_* onDied);

  HasHP& HP() const { return *_hp; }

  void UPD(float deltaTime) override;
  bool IsKilled() const override { return _isKilled || IsDestroying(); }
  void Die(float speedRate);

 private:
  void Turn();
  void ShakeOn(GameEventDouble* onDamaged);

  Ref<HasHP> _hp;
  /// Has the state "Default" and the trigger "Die".
  Ref<Animator> _deadAnimator;
  /// Shown while it stands.
  Ref<Node> _frontLayer;
  std::vector<Ref<Node>> _turnRotYObjects;
  std::vector<Ref<Node>> _turnPosXObjects;
  Ref<ViewSwitcher> _viewSwitcher;
  Ref<ShakeObject> _shakeObject;

  Ref<GameEvent_> _onDied;
  Ref<GameEventListenerDouble> _damageListener;
  bool _isKilled = false;
};

}  // namespace vesk
