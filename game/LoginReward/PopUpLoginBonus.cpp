/*
 * Lays out a week from the count of days taken, then carries a claim through to payment and
 * closing. Opening fixes today's cell and reward, and the claim and the payment both use those
 * stored values. A claim raises the touch blocker, flies the icons, pays when the effect ends,
 * waits a second and closes. The blocker doubles as the mark that a claim is running, so it is
 * lowered on opening and again just before closing.
 */
#include "game/LoginReward/PopUpLoginBonus.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Effects/IconEffect.h"
#include "framework/Other/DebugStageSetting.h"
#include "framework/UI/CashStackView.h"
#include "game/LoginReward/LoginBonusItem.h"
#include "game/LoginReward/TimeLimitChecker.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"

namespace vesk {

void PopUpLoginBonus::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("claimButton", _claimButton);
  f("touchBlocker", _touchBlocker);
  f("loginBonusItems", _loginBonusItems);
  f("loginRewards", _loginRewards);
  f("gemEffect", _gemEffect);
  f("cashStackView", _cashStackView);
  f("balanceIcon", _balanceIcon);
  f("isChests", _isChests);
  f.Check(_loginBonusItems.size() == RewardScriptable::kDays, "the week has seven cells");
  f.Check(_isChests.size() == RewardScriptable::kDays, "isChests has a flag for each of the seven cells");
}

void PopUpLoginBonus::Woke() { _claimButton->OnClick.Add(this, &PopUpLoginBonus::Claim); }

// Uses the `dayIndex` that `SetDay` chose, which is why `Open` lays out the week before it hands
// over to the base.
void PopUpLoginBonus::Enabled() { _loginBonusItems[dayIndex]->Move(); }

void PopUpLoginBonus::Open(Callback onClose, Callback onApply) {
  SetDay(TimeLimitChecker::TakenDays());
  _touchBlocker->SetActive(false);
  PopUpBase::Open(std::move(onClose), std::move(onApply));
}

void PopUpLoginBonus::SetDay(int index) {
  // With 9 days taken, this gives cell 2, the third day, and the division below gives week 1, the
  // second.
  dayIndex = index % RewardScriptable::kDays;
  const RewardScriptable& week = _loginRewards->GetList(index / RewardScriptable::kDays);
  for (int cell = 0; cell < RewardScriptable::kDays; ++cell) {
    // Must come before `SetData`: it hides the check mark that `SetData` shows on past days, and
    // may show a chest that `SetData` hides there.
    _loginBonusItems[cell]->SetChest(_isChests[cell]);
    _loginBonusItems[cell]->SetData(cell + 1, week.RewardItemList[cell], dayIndex);
  }
  reward = week.RewardItemList[dayIndex].ItemList.front();
  _balanceIcon->SetSprite(GetData<SharedResources>().GetCurrencyKindDoubleSprite(reward.Kind));
  _cashStackView->SetCash(GetModel<ModelWalletDouble>().GetCount(reward.Kind));
}

void PopUpLoginBonus::Claim() {
  // A second press while the icons fly would otherwise pay the reward twice.
  if (_touchBlocker->IsActive()) return;
  // The wallet is not paid until the effect ends, so the display counts up from this balance: 100
  // with 20 icons landed shows 120.
  const double before = GetModel<ModelWalletDouble>().GetCount(reward.Kind);
  _touchBlocker->SetActive(true);
  _gemEffect->RunEffect(
      _loginBonusItems[dayIndex]->GetNode(), reward.Amount,
      [self = Ref(this), before](int arrived) {
        if (self) self->_cashStackView->SetCash(before + arrived);
      },
      [self = Ref(this)] {
        // The pop-up may be gone by the time the effect ends; then neither the reward nor the day
        // is recorded here.
        if (!self) return;
        self->Pay();
        self->Run(self->CloseAfter(1));
      });
  _loginBonusItems[dayIndex]->Claim();
}

// The reward and the day that it takes reach the disk in one commit, so that a kill can neither lose the one nor pay
// the other twice.
void PopUpLoginBonus::Pay() {
  auto& wallet = GetModel<ModelWalletDouble>();
  wallet.Add(reward.Kind, reward.Amount);
  // Shows the wallet's real balance in place of the running count.
  _cashStackView->SetCash(wallet.GetCount(reward.Kind));
  TimeLimitChecker::TakeDay(DebugStageSetting::DebugNowTime());
  Models::Instance()->SaveAtEndOfFrame();
  // Applied before the close, so that the checker's close callback sees the day as claimed and
  // does not take a second one.
  Apply();
}

Routine PopUpLoginBonus::CloseAfter(float seconds) {
  co_await Seconds{seconds};
  CloseEnd();
}

void PopUpLoginBonus::CloseEnd() {
  _touchBlocker->SetActive(false);
  Close();
}

}  // namespace vesk
