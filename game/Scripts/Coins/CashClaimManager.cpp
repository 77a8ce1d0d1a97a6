#include "game/Scripts/Coins/CashClaimManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Effects/IconEffect.h"
#include "framework/Events/Channels.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/CashStackView.h"

namespace vesk {

void CashClaimManager::Describe(Fields& f) {
  f("onBattleRewardCashClaimed", _onBattleRewardCashClaimed);
  f.Optional("cashView", _cashView);
  f("cashEffect", _cashEffect);
  f("currencyKind", _currencyKind);
  f("soundName", _soundName);
  f("viewCount", _viewCount);
}

// A gift may be paid while the scene is still starting, so this cannot wait for its own start.
void CashClaimManager::Woke() {
  _onBattleRewardCashClaimed->AddResponse(this, &CashClaimManager::OnBattleRewardCashClaimed);
}

void CashClaimManager::OnBattleRewardCashClaimed(double cash) {
  const double before = Balance();
  const double shown = _cashView ? _cashView->Cash() : 0;
  GetModel<ModelWalletDouble>().Add(_currencyKind, cash);
  // The counter follows the wallet, so it took the whole amount at once; it waits for the icons to bring it.
  if (_cashView) _cashView->SetCash(shown);

  const float untilLastIcon = _cashEffect->PopDelay * static_cast<float>(_viewCount - 1);
  _cashEffect->RunEffect(_viewCount, [self = Ref(this), before, untilLastIcon](int arrived) {
    SoundManager::Instance()->Play(self->_soundName);
    if (arrived == 1 && self->_cashView) self->Run(self->UpdateCashText(before, untilLastIcon));
  });
}

Routine CashClaimManager::UpdateCashText(double startValue, float duration) {
  const double added = Balance() - startValue;
  for (float time = 0; time < duration; time += Time::Delta()) {
    _cashView->SetCash(std::floor(startValue + added * time / duration));
    co_await EndOfFrame{};
  }
  _cashView->SetCash(Balance());
}

double CashClaimManager::Balance() const { return GetModel<ModelWalletDouble>().GetCount(_currencyKind); }

}  // namespace vesk
