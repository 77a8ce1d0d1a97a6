/// The season pass's reward list: a row a level, each with its free and premium cells, under the key counter. When
/// keys were earned since it was last seen, it counts them up and unlocks the new rows before it marks them seen.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/SingletonBehaviour.h"
#include "game/EndlessOffer/EndlessOfferData.h"
#include "game/EndlessOffer/EndlessOfferViews.h"

namespace vesk {

class Animator;
class Button;
class CashStackView;
class Image;
class Label;
class ModelSeasonPass;
class ScrollList;
class SeasonPassChest;
struct GameEvent;
struct SeasonPassRewardData;

/// Holds the items of a cell that pays more than one, and shows them when opened.
class SeasonPassChest : public ItemChest {
 public:
  void Describe(Fields& f) override;

  /// A press outside `area` closes the chest.
  void SetArea(Node& area) { _area = area; }

 private:
  void Step() override;

  /// A press outside it closes it.
  Ref<Node> _area;
};

/// One cell of a row: what it pays, and its lock, claim button or claimed mark.
class SeasonPassContents : public Component {
 public:
  void Describe(Fields& f) override;

  void SetData(const std::vector<ItemCountData>& items);
  void SetLock(bool isUnlock, bool isRecived);
  const std::vector<ItemCountData>& Items() const { return list; }

  std::function<void()> OnClick;

 private:
  void Started() override;
  void Step() override;
  void TapPanel();
  void Claim();

  Ref<Button> _panelButton;
  Ref<Button> button;
  Ref<Node> _lockImage;
  Ref<Node> _checkImage;
  Ref<Node> _itemParent;
  Template<SeasonPassChest> _chestTemplate;
  Template<EndlessOfferItem> _itemTemplate;
  Ref<SeasonPassChest> _chest;
  std::vector<Ref<EndlessOfferItem>> _itemList;
  std::vector<ItemCountData> list;
  float closeTimer = 5;
};

/// One level of the track.
class SeasonPassPanel : public Component {
 public:
  void Describe(Fields& f) override;

  void SetData(int index, const SeasonPassRewardData& data);
  void SetUnLock(bool isUnlock);
  void SetBarAmount(float amount);
  void AddPurchaseFirstObj(const Template<>& obj);
  bool IsUnlocked() const { return isUnlock; }
  SeasonPassContents& FreeContents() const { return *_freeContents; }
  SeasonPassContents& PassContents() const { return *_passContents; }

 private:
  void ReceiveFree();
  void ReceivePass();
  void Receive(const std::vector<ItemCountData>& itemDataList, bool isPurchase);
  Routine Pop(Ref<Node> cell, std::vector<ItemCountData> items);

  Ref<SeasonPassContents> _freeContents;
  Ref<SeasonPassContents> _passContents;
  Ref<Label> _numText;
  Ref<Node> _zeroImage;
  Ref<Node> _purchaseFirstParent;
  Ref<Image> _barImage;
  int index = 0;
  bool isUnlock = false;
  const SeasonPassRewardData* data = nullptr;
};

class SeasonPassListView : public SingletonBehaviour<SeasonPassListView> {
 public:
  /// The height of a row in the list, in design units.
  static constexpr float kRowHeight = 370;
  /// The width over which a claim's icons are spread.
  static constexpr float kPopWidth = 350;

  void Describe(Fields& f) override;

  void ChackActivate();
  void ViewUpdate();
  void AddContents(int index);
  void SetCash(double gems);
  const Template<EndlessOfferItem>& RewardIconTemplate() const { return _rewardIconTemplate; }
  const std::vector<Ref<SeasonPassPanel>>& Panels() const { return _panelList; }

 private:
  void Started() override;
  void Enabled() override;
  void Disabled() override;
  void OnEvent(const GameEvent& ev);
  void OnBalanceChanged(CurrencyKindDouble kind, double previous, double current);
  /// Puts the row before level `level` at the top.
  void ScrollToLevel(float level);
  void ShowKeys(int keys, int level);
  Routine CatchUp();

  Ref<Node> _itemParent;
  Template<SeasonPassPanel> _rowTemplate;
  std::vector<Ref<SeasonPassPanel>> _panelList;
  Ref<Label> _keyNumText;
  Ref<Label> _keyCountText;
  Ref<Image> _keyBarImage;
  Ref<Label> _soldiersNumText;
  Ref<ScrollList> _scrollContents;
  Ref<Button> _activateButton;
  Template<> _purchaseFirstObj;
  Ref<CashStackView> _cashStackView;
  Template<EndlessOfferItem> _rewardIconTemplate;
  bool isInit = true;
};

}  // namespace vesk
