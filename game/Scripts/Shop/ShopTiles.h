/// The shop's tiles that have behaviour of their own: the two bonus packs, the daily card draws for gems and the trades
/// of gems for other goods.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

class Button;
class GameEventDouble;
class Image;
class IntValueScriptable;
class Label;

/// Says what its limited bonus pack gives, and for how many days.
template <class Model>
class ShopItemBonusStateView : public Component {
 public:
  void Describe(Fields& f) override;

  /// The flag is not used: a running bonus can be extended.
  void SetUP(bool isActivated);

 protected:
  virtual std::string EffectText(int days) const = 0;

 private:
  IAPItemConsumableKind _itemKind = IAPItemConsumableKind::BONUS_CASH;
  Ref<Label> _effectText;
};

class ModelBonusCashState;
class ModelBonusProductState;

class ShopItemBonusCashStateView : public ShopItemBonusStateView<ModelBonusCashState> {
  std::string EffectText(int days) const override;
};

class ShopItemBonusProductStateView : public ShopItemBonusStateView<ModelBonusProductState> {
  std::string EffectText(int days) const override;
};

/// Cards of one rarity for gems, once a day.
class ShopCardPresenter : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;
  void Enabled() override;
  void Disabled() override;
  void OnTick(const IntValueScriptable& id);
  void Refresh();
  void Draw();

  std::string _key;
  Ref<Button> _button;
  Ref<Node> _canReceiveObj;
  Ref<Node> _cannotReceiveObj;
  Ref<Label> _reviveAtTxt;
  Ref<Label> _priceText;
  Ref<Image> _cardImage;
  Ref<Label> _rewardText;
  int _price = 0;
  int _rarity = 0;
  int _count = 1;
  Ref<IntValueScriptable> _tickerID;
};

/// Trades gems for an amount of other goods, which its channel's listener adds.
class ShopTileByCoinView : public Component {
 public:
  void Describe(Fields& f) override;

  void Buy();

 private:
  void Started() override;

  double _num = 0;
  double _price = 0;
  Ref<Button> _button;
  Ref<Image> _rewardImage;
  Ref<Label> _rewardTxt;
  Ref<Label> _priceTxt;
  Ref<Image> _priceImage;
  Ref<GameEventDouble> _gameEventDouble;
};

}  // namespace vesk
