/// The endless offer on screen: its button, its timer, and its pop-up's list of steps, of which only the first can be
/// taken.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "framework/UI/TimeLeftView.h"
#include "game/EndlessOffer/ItemChest.h"

namespace vesk {

class Animator;
class Button;
class CashStackView;
class Image;
class Label;
class ModelEndlessOffer;
class StoreBuyButton;
struct EndlessOfferRewardData;
struct GameEvent;
struct ItemCountData;

class EndlessOfferButton : public Component {
 public:
  void Describe(Fields& f) override;

  void OnCheck();
  void ViewUpdate();
  void CheckBatch();
  void SetBatchAvtive(bool v);
  void StartEndlessOffer();

 private:
  void Enabled() override { OnCheck(); }
  void Started() override;
  void Destroyed() override;
  void OnEvent(const GameEvent& gameEvent);
  ModelEndlessOffer& Model();

  Ref<Button> _button;
  Ref<Node> _batchObj;
  std::vector<Ref<Node>> _grayObj;
  bool isEnable = false;
  bool isUnlock = false;
  bool _isListening = false;
};

/// The time left in the offer's cycle; the cycle moves on when it runs out.
class EndlessOfferTimeView : public TimeLeftView {
 private:
  std::string TimeLeft() override;
  void EndIfOver() override;
};

/// One reward item: its icon and count.
class EndlessOfferItem : public Component {
 public:
  void Describe(Fields& f) override;

  void SetItem(const ItemCountData& item);

  Ref<Image> IconImage;
  Ref<Label> NumText;
  Ref<vesk::Animator> Animator;
};

/// Holds the items of a step that has more than fit its panel, and opens to show them.
class EndlessOfferChest : public ItemChest {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;

  Ref<Button> _button;
};

/// One step's panel.
class EndlessOfferContents : public Component {
 public:
  static constexpr int kItemsWithoutChest = 3;
  static constexpr float kChestOpenSeconds = 5;

  void Describe(Fields& f) override;

  void SetData(const EndlessOfferRewardData& step);
  void Unlock();

  Ref<Button> button;
  Ref<vesk::Animator> Animator;
  const EndlessOfferRewardData* Data = nullptr;
  std::function<void()> OnClick;
  bool IsPurchase = false;

 private:
  void Started() override;
  void Step() override;

  Ref<Button> _panelButton;
  Ref<Label> _text;
  Ref<StoreBuyButton> _buy;
  Ref<Node> _lockImage;
  Ref<Node> _touchBlocker;
  Template<EndlessOfferChest> _chestTemplate;
  Ref<EndlessOfferChest> _endlessOfferChest;
  Ref<Node> _itemParent;
  Template<EndlessOfferItem> _itemTemplate;
  std::vector<Ref<EndlessOfferItem>> _endlessOfferItemList;
  float closeTimer = kChestOpenSeconds;
};

class EndlessOfferListView : public Component {
 public:
  void Describe(Fields& f) override;

  void ViewUpdate();
  void AddContents(int index);
  void Receive();

 private:
  void Enabled() override;
  void Disabled() override;
  void OnStepBought();
  void OnBalanceChanged(CurrencyKindDouble kind, double previous, double current);
  Routine ClaimAnimation(std::vector<ItemCountData> items);
  ModelEndlessOffer& Model();

  Ref<Node> _touchBlocker;
  Template<EndlessOfferItem> _itemTemplate;
  Ref<Node> _endlessOfferItemParent;
  Ref<Node> _itemParent;
  Template<EndlessOfferContents> _panelTemplate;
  std::vector<Ref<EndlessOfferContents>> _endlessOfferPanelList;
  int viewNum = 4;
  Ref<CashStackView> _cashStackView;
};

class PopUpEndlessOffer : public PopUpResultBase {
 public:
  std::string_view Key() const override { return PopUpKey::EndlessOffer; }
};

// Marks for where the offer appears; they have no behaviour.
class EndlessOfferGuidance : public Component {};
class EndlessOfferInGame : public Component {};
class EndlessOfferTimer : public Component {};

}  // namespace vesk
