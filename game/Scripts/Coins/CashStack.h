/// The coins of the current battle: counts what enemies and their castle drop, flies each coin to the counter, and
/// hands the sum to the mode's claim channel.
#pragma once

#include "engine/assets/Template.h"
#include "game/Scripts/Models/Progress/ModelMode.h"

namespace vesk {

class BattleModeConfig;
class CashStackView;
class DeckInfo;
class GameEventDouble;
class GameEventListenerDouble;
class GameEventListenerSoldier;
class Soldier;

class CashStack : public Component {
 public:
  void Describe(Fields& f) override;

  /// Includes the coins that are still in the air.
  double Cash() const { return _cash; }

  void SetUP(const DeckInfo& enemyDeck, ModeWQ mode, const BattleModeConfig& config);
  void DropCash(double cash, Vec2 position);
  void SetCashText();

  /// Puts what the result is to pay, never less than its minimum, on record until it is claimed, so that a run which
  /// ends before the claim pays it at the next launch. From the moment the battle is decided, every coin dropped
  /// after is owed too.
  void OweCash();

  // When the result shows, in this order.

  void SetMinimumGuarantee();
  void Double();
  void ClaimCash();

  /// Pays what an earlier run left on record. False when it left nothing.
  bool PayOwedCash();

 private:
  /// What differs between the play modes.
  struct Currency {
    Template<> coin;
    Ref<GameEventDouble> claim;
  };

  void Enabled() override;
  void Disabled() override;

  void OnKillEnemy(Ref<Soldier> soldier);
  void OnHitCastle();

  void FlyCoin(double value, Vec2 from);
  void Collect(double value);
  const Currency& CurrentCurrency() const { return CurrencyOf(_mode); }
  const Currency& CurrencyOf(ModeWQ mode) const;

  Ref<GameEventListenerSoldier> _onKillEnemy;
  Ref<GameEventListenerDouble> _onHitCastle;
  Ref<CashStackView> _cashStackView;
  Ref<GameEventDouble> _CollectCashEvent;
  Currency _classic;
  Currency _race;
  Currency _event;

  double _cash = 0;
  double _hitCastleGain = 10;
  ModeWQ _mode = ModeWQ::Classic;
  float _coinAddRate = 1;
  float _adBoost = 0;
  /// From the decision of the battle until the claim.
  bool _isOwed = false;
};

}  // namespace vesk
