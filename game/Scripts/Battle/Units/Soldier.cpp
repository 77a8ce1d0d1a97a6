/*
 * Binds the parts of one unit, each a component of its own, into one step. A target given from
 * outside is passed on to the legs, the facing and the attack; UPD then either fights or, once
 * health has run out, dies. In a fighting step the attack goes first and decides whether the unit
 * may walk, and the gait follows the distance walked. The killed mark, set by Die and Delete, ends
 * further steps until the unit is enlisted again.
 */
#include "game/Scripts/Battle/Units/Soldier.h"

#include "engine/core/Prefetch.h"
#include "framework/Architecture/MasterData.h"
#include "framework/UI/Speech.h"
#include "game/Scripts/Battle/Attacks/AttackMulti.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/CrowdPlace.h"
#include "game/Scripts/Battle/Units/Gait.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/LookTarget.h"
#include "game/Scripts/Battle/Units/Move.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/MasterDatas/Decks/SoldierData.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/UIs/Widgets/ViewSwitcher.h"

namespace vesk {
namespace {

/// A unit halts this far inside its range, so that rounding never leaves it just out of reach.
constexpr float kRangeMargin = 0.02F;

Node* NodeOf(const HasHP* target) { return target ? &target->GetNode() : nullptr; }

}  // namespace

void Soldier::Describe(Fields& f) {
  f("hasHP", _hasHP);
  f("move", _move);
  f("attack", _attack);
  f("lookTarget", _lookTarget);
  f("viewSwitcher", _viewSwitcher);
  f("gait", _gait);
  f("crowdPlace", _crowdPlace);
}

void Soldier::SetUP(const SoldierData& soldierData, int delayFrame, const std::string& tagName, bool isPlayer,
                    GameEventDouble* onDamaged, GameEventSoldier* onDied) {
  ID = soldierData.ID;
  Cash = soldierData.KillCash;
  Enlist(soldierData.HP, tagName, isPlayer, onDamaged, onDied);
  _move->SetUP(soldierData.MoveSpeed, soldierData.AttackRange - kRangeMargin, nullptr);
  _attack->SetUP(soldierData.AttackDamage, soldierData.AttackRange, soldierData.MotionTime, soldierData.CoolTime,
                 soldierData.CriticalRate, delayFrame);

  const Ref<StageReferrence> stage = StageReferrence::Instance();
  // StepOut gets the size of its own side's list at this moment, so it matters whether the caller
  // adds the unit there before or after.
  _crowdPlace->StepOut(static_cast<int>((isPlayer ? stage->PlayerList : stage->EnemyList).size()));
}

void Soldier::SetUPAsBoss(const BossData& bossData, int /*delayFrame*/, const std::string& tagName, bool isPlayer,
                          GameEventDouble* onDamaged, GameEventSoldier* onDied) {
  ID = bossData.ID;
  IsBoss = true;
  Enlist(bossData.HP, tagName, isPlayer, onDamaged, onDied);
  // With a minimum of 0, range does not halt a boss: it walks until it stands on its target, save
  // while an attack motion runs.
  _move->SetUP(bossData.MoveSpeed, 0, nullptr);
  _attack->GetNode().Get<AttackMulti>().SetUP(bossData._attackDatas);
}

void Soldier::Enlist(double hp, const std::string& tagName, bool isPlayer, GameEventDouble* onDamaged,
                     GameEventSoldier* onDied) {
  // Lets UPD step it again if the object had been killed before.
  _isKilled = false;
  _onDied = onDied;
  _hasHP->SetUP(hp, false, false, onDamaged);
  _hasHP->GetNode().SetTag(tagName);
  _viewSwitcher->SwitchView(isPlayer ? kPlayerView : kEnemyView);
}

// With null, the unit stands still and keeps its facing, since Move and LookTarget have nothing to
// follow.
void Soldier::SetTarget(HasHP* target) {
  NoteTarget(target);
  _move->SetTarget(NodeOf(target));
  _lookTarget->SetTarget(NodeOf(target));
  if (target) _attack->FocusTarget(target);
}

// The target does not steer here, but the unit still halts near it. With null, only an attack
// motion stops its walk.
void Soldier::SetFixed(Vec2 direction, HasHP* target) {
  NoteTarget(target);
  _move->SetFixed(direction, NodeOf(target));
  _lookTarget->SetFixed(direction);
  if (target) _attack->FocusTarget(target);
}

void Soldier::NoteTarget(HasHP* target) {
  // Mostly the same as in the frame before, and then a new handle would only count its holders up and down.
  if (_lastTarget != target) _lastTarget = target;
}

void Soldier::UPD(float deltaTime) {
  if (_isKilled) return;
  if (_hasHP->IsAlive()) return Fight(deltaTime);
  Die();
  _attack->StopAttack();
}

void Soldier::PrefetchNode() const { Prefetch(&GetNode()); }

void Soldier::PrefetchParts() const {
  _hasHP.Prefetch();
  _move.Prefetch();
  _attack.Prefetch();
  _lookTarget.Prefetch();
  _gait.Prefetch();
}

void Soldier::Fight(float deltaTime) {
  // Goes before the move, which depends on whether a swing is now running.
  _attack->UPD(deltaTime);
  if (_attack->IsRunningAttackMotion()) {
    _move->Stop();
  } else {
    _move->Resume();
  }
  _move->UPD(deltaTime);
  _lookTarget->UPD(deltaTime);

  // Comes after the move, so that it gets this step's stride; a stopped unit's is 0.
  _gait->Walk(_move->LastStride());
  // Turned a second time, the words read the right way round.
  if (_speech) _speech->GetNode().SetTurned(IsLeft());
}

void Soldier::Freeze() {
  // A swing that has begun still lands, so it is shown to its end.
  if (!_attack->IsRunningAttackMotion()) _gait->Freeze();
}

void Soldier::Die() {
  // A boss's node stays active for its animation, while a soldier vanishes at once.
  if (IsBoss) {
    _attack->DieAnim();
  } else {
    GetNode().SetActive(false);
  }
  // Marked before the event is raised, so that a listener already finds the unit killed.
  _isKilled = true;

  const Ref<StageReferrence> stage = StageReferrence::Instance();
  stage->Place(stage->DeadEffect, Figure().WorldPosition());
  stage->Place(stage->DeadParticle, Figure().WorldPosition());
  if (_onDied) _onDied->Raise(this);
}

void Soldier::Delete() {
  _isKilled = true;
  GetNode().SetActive(false);
}

double Soldier::HP() const { return _hasHP->HP(); }

void Soldier::TakeDamage(double damage) { _hasHP->TakeDamage(damage); }

double Soldier::GetDamage() const { return _attack->Damange(); }

void Soldier::SetDamage(double damage) { _attack->SetDamage(damage); }

Vec2 Soldier::Position() const { return GetNode().WorldPosition(); }

bool Soldier::IsLeft() const { return _lookTarget->IsLeft(); }

Node& Soldier::Figure() const { return _crowdPlace->GetNode(); }

void Soldier::Speech(std::string text) {
  if (!_speech) {
    _speech = GetData<SharedResources>().SpeechTemplate.Instantiate(&Figure());
    Node& bubble = _speech->GetNode();
    // The bubble hangs below the unit and takes on its scale, so dividing cancels that: a bubble
    // of 1 on a unit of 2 becomes 0.5 and shows at 1 again, if the figure's own scale is 1.
    // Neither part of the unit's scale may be 0. This is done once, and later calls change only
    // the text.
    const Vec2 unitScale = GetNode().Scale();
    bubble.SetScale({bubble.Scale().x / unitScale.x, bubble.Scale().y / unitScale.y});
  }
  _speech->SetText(std::move(text));
}

}  // namespace vesk
