/// The week of the login bonus, with today's reward to claim. Claiming is its only way out.
#pragma once

#include <array>
#include <vector>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/LoginReward/LoginRewards.h"

namespace vesk {

class Button;
class CashStackView;
class IconEffect;
class Image;
class LoginBonusItem;

class PopUpLoginBonus : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::LOGUIN_BONUS; }
  /// Lays the week out for the days taken so far. A claim applies it, once the day is recorded with the reward.
  void Open(Callback onClose = {}, Callback onApply = {}) override;

  /// Lays the week out for the bonus day `index`: the number of days taken so far.
  void SetDay(int index);
  void CloseEnd();

 private:
  void Woke() override;
  void Enabled() override;
  void Claim();
  void Pay();
  Routine CloseAfter(float seconds);

  Ref<Button> _claimButton;
  Ref<Node> _touchBlocker;
  std::vector<Ref<LoginBonusItem>> _loginBonusItems;
  Ref<RewardList> _loginRewards;
  Ref<IconEffect> _gemEffect;
  /// The balance of what today pays, counting up as the icons land.
  Ref<CashStackView> _cashStackView;
  Ref<Image> _balanceIcon;
  int dayIndex = 0;
  RewardItem reward;
  std::vector<bool> _isChests = std::vector<bool>(RewardScriptable::kDays, false);
};

}  // namespace vesk
