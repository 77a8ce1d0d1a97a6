/// The receiving end of a claim channel: pays the amount into the wallet, and shows it arriving at its counter.
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

class CashStackView;
class GameEventListenerDouble;
class IconEffect;

class CashClaimManager : public Component {
 public:
  void Describe(Fields& f) override;

  void OnBattleRewardCashClaimed(double cash);

 private:
  void Woke() override;

  Routine UpdateCashText(double startValue, float duration);
  double Balance() const;

  Ref<GameEventListenerDouble> _onBattleRewardCashClaimed;
  Ref<CashStackView> _cashView;
  Ref<IconEffect> _cashEffect;
  CurrencyKindDouble _currencyKind = CurrencyKindDouble::Cash;
  SoundName _soundName{"coin"};
  int _viewCount = 16;
};

}  // namespace vesk
