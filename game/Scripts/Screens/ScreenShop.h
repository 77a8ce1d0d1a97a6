/// The shop: packs for money, the gems of the daily ad, the bonus packs, and trades of gems. It offers the permanent
/// speed-up until that is owned.
#pragma once

#include "framework/Architecture/Flow/Screen/ScreenObjectBase.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"

namespace vesk {

enum class SpeedUpType;
class ShopItemBonusCashStateView;
class ShopItemBonusProductStateView;

class ScreenShop : public ScreenObjectBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Name() const override { return ScreenNames::Shop; }

  /// Shows the speed-up's group where it can still be bought; true once it is the player's for good.
  bool SetSpeedUPIAPState();

 private:
  void Started() override;
  void _Init() override;
  void _Leave() override;

  void OnSpeedUpChanged(SpeedUpType) { SetSpeedUPIAPState(); }
  void Enabled() override { RefreshOneTimeGroup(); }
  void RefreshOneTimeGroup();
  void OnOneTimeOwnedChanged(bool) { RefreshOneTimeGroup(); }
  void RefreshBonusCash(bool isActivated);
  void RefreshBonusProduct(bool isActivated);

  Ref<Node> _oneTimeIAPItemGroup;
  Ref<Node> _speedUpIAPItemGroup;
  Ref<ShopItemBonusCashStateView> _bonusCashItem;
  Ref<ShopItemBonusProductStateView> _bonusProductItem;
};

}  // namespace vesk
