/*
 * A castle stands until `UPD` finds its hit points used up, and then falls once, until `SetUP`
 * raises it again. Damage takes another path: `SetUP` hands one channel both to the hit points,
 * which raise it, and to a listener on a child node, which answers with a shake.
 */
#include "game/Scripts/Battle/Stage/Castle.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "framework/Effects/ShakeObject.h"
#include "framework/Events/Channels.h"
#include "game/Scripts/Battle/Teams.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/UIs/Widgets/ViewSwitcher.h"

namespace vesk {
namespace {

/// In design units.
constexpr float kShakePower = 5;

}  // namespace

void Castle::Describe(Fields& f) {
  f("hp", _hp);
  f.Optional("deadAnimator", _deadAnimator);
  f("frontLayer", _frontLayer);
  f("turnRotYObjects", _turnRotYObjects);
  f("turnPosXObjects", _turnPosXObjects);
  f("viewSwitcher", _viewSwitcher);
  f("shakeObject", _shakeObject);
}

void Castle::SetUP(double hp, bool isTurned, GameEventDouble* onDamaged, GameEvent_* onDied) {
  _onDied = onDied;
  _isKilled = false;
  _frontLayer->SetActive(true);
  _hp->SetUP(hp, true, true, onDamaged);
  // The tag keeps its own side's splashes off it.
  _hp->GetNode().SetTag(isTurned ? kEnemyTeam : kPlayerTeam);
  _viewSwitcher->SwitchView(isTurned ? Soldier::kEnemyView : Soldier::kPlayerView);
  if (_deadAnimator) {
    // `Die` leaves the animator at the battle's speed, so a castle that is set up again needs its
    // normal speed back.
    _deadAnimator->SetSpeed(1);
    _deadAnimator->Restart("Default");
  }
  if (isTurned) Turn();
  ShakeOn(onDamaged);
}

void Castle::Turn() {
  for (const Ref<Node>& node : _turnRotYObjects) node->SetTurned(true);
  for (const Ref<Node>& node : _turnPosXObjects) node->SetLocalPosition(node->LocalPosition() * Vec2{-1, 1});
}

void Castle::ShakeOn(GameEventDouble* onDamaged) {
  _shakeObject->SetShakePower(kShakePower);
  _shakeObject->ShakePowerMin.x = 0;

  // The listener of an earlier `SetUP` goes first; otherwise a hit could shake the castle twice,
  // or an old channel could still shake it.
  if (_damageListener) _damageListener->GetNode().Destroy();
  if (!onDamaged) return;
  // Created inactive, so that the channel and the response are both in place before the listener
  // wakes.
  Node& node = GetNode().AddChild("damage-listener", false);
  _damageListener = node.Add<GameEventListenerDouble>();
  _damageListener->Event = onDamaged;
  _damageListener->AddResponse(_shakeObject.Get(), &ShakeObject::Shake);
  node.SetActive(true);
}

void Castle::UPD(float deltaTime) {
  if (!_isKilled && !_hp->IsAlive()) Die(SpeedRateOf(deltaTime));
}

void Castle::Die(float speedRate) {
  // Set before the event is raised: a listener that calls `SetUP` clears it, and setting it
  // afterwards would mark the new castle as fallen.
  _isKilled = true;
  _frontLayer->SetActive(false);
  if (_deadAnimator) {
    _deadAnimator->SetSpeed(speedRate);
    _deadAnimator->SetTrigger("Die");
  }
  // Last, because a listener may set the castle up again.
  if (_onDied) _onDied->Raise(VOID::_);
}

}  // namespace vesk
