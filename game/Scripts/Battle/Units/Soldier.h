/// A unit of either side. A runner sets it up, and then aims and steps it once a frame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/Scripts/Battle/IUpdate.h"

namespace vesk {

class Attack;
class CrowdPlace;
class Gait;
class GameEventDouble;
class GameEventSoldier;
class HasHP;
class LookTarget;
class Move;
class Speech;
class ViewSwitcher;
struct BossData;
struct SoldierData;

class Soldier final : public Component, public IUpdate {
 public:
  static constexpr int kPlayerView = 0;
  static constexpr int kEnemyView = 1;

  void Describe(Fields& f) override;

  /// Either channel may be null.
  void SetUP(const SoldierData& soldierData, int delayFrame, const std::string& tagName, bool isPlayer,
             GameEventDouble* onDamaged, GameEventSoldier* onDied);
  /// Its attack must be an `AttackMulti`.
  void SetUPAsBoss(const BossData& bossData, int delayFrame, const std::string& tagName, bool isPlayer,
                   GameEventDouble* onDamaged, GameEventSoldier* onDied);

  /// With no target, the attack keeps its focus.
  void SetTarget(HasHP* target);
  void SetFixed(Vec2 direction, HasHP* target);
  /// What either was given last, for a search to begin with. Null once it has been destroyed.
  const HasHP* LastTarget() const { return _lastTarget.Get(); }

  void UPD(float deltaTime) override;
  /// Ask for the memory that a step reads, of its node and of the parts that it steps. A pass over a crowd calls them
  /// for the units a few places ahead of the one that it steps.
  void PrefetchNode() const;
  void PrefetchParts() const;
  /// In place of a step, while time stands still for it.
  void Freeze();
  bool IsKilled() const override { return _isKilled || IsDestroying(); }

  void Die();
  /// Takes it off the field with no effect, and tells nobody.
  void Delete();

  double HP() const;
  HasHP& GetHasHP() const { return *_hasHP; }
  void TakeDamage(double damage);
  double GetDamage() const;
  void SetDamage(double damage);

  Vec2 Position() const;
  bool IsLeft() const;
  ViewSwitcher& GetViewSwitcher() const { return *_viewSwitcher; }
  /// Where its picture stands, a little off its position. An effect that should sit on the figure goes under this.
  Node& Figure() const;

  void Speech(std::string text);

  int ID = -1;
  /// Dropped when it is killed.
  double Cash = 0;
  bool IsBoss = false;
  /// Where the last search of its side put it along the lane, which the next begins from: from one frame to the next
  /// few units pass each other. Any value is safe, and only costs the search time.
  std::uint32_t LaneRank = 0;

 private:
  void Enlist(double hp, const std::string& tagName, bool isPlayer, GameEventDouble* onDamaged,
              GameEventSoldier* onDied);
  void Fight(float deltaTime);
  void NoteTarget(HasHP* target);

  // The passes over a crowd that only ask whether a unit is killed, and where its target stands, read the first
  // lines of it alone.
  bool _isKilled = false;
  Ref<HasHP> _hasHP;
  Ref<Move> _move;
  Ref<Attack> _attack;
  Ref<LookTarget> _lookTarget;
  Ref<ViewSwitcher> _viewSwitcher;
  Ref<Gait> _gait;
  Ref<CrowdPlace> _crowdPlace;

  Ref<GameEventSoldier> _onDied;
  Ref<vesk::Speech> _speech;
  Ref<HasHP> _lastTarget;
};

}  // namespace vesk
