/*
 * Draws the reward track, lets the player claim its cells, and plays the progress made since the
 * list was last open. The list builds a panel for each level once, and each panel owns a free and
 * a premium cell. A tap on a cell runs the panel's callback, which records the claim, pays the
 * wallet, saves both and then plays the icons. Rows and key counts are drawn from the PreView
 * counters, so the list opens in its old state and `CatchUp` moves it to the real one.
 */
#include "game/SeasonPass/SeasonPassListView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Events/GameEvents.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UI/CashStackView.h"
#include "game/SeasonPass/ModelSeasonPass.h"
#include "game/SeasonPass/SeasonPassDataList.h"

namespace vesk {
namespace {

constexpr float kChestSeconds = 5;
// The wait after each reward icon, so several pop out one after another.
constexpr float kPopSeconds = 0.5F;

SeasonPassData& Season() { return GetModel<ModelSeasonPass>().Data; }

int KeysALevel() { return GameConstant::Get().SeasonPassRewardNeedCount; }

// The node's rectangle is taken to world space and bounded there, so a rotated node answers for
// its whole bounding box.
bool Contains(const Node& node, Vec2 worldPoint) {
  return node.WorldTransform().BoundsOf(node.LocalRect()).Contains(worldPoint);
}

}  // namespace

void SeasonPassChest::Describe(Fields& f) {
  ItemChest::Describe(f);
  f.Optional("area", _area);
}

void SeasonPassChest::Step() {
  // Without an area of its own the chest's node serves, and a press anywhere outside it closes the
  // chest.
  const Node& area = _area ? *_area : GetNode();
  if (IsOpen() && Input::PointerWentDown() && !Contains(area, Input::PointerPosition())) Close();
}

void SeasonPassContents::Describe(Fields& f) {
  f("panelButton", _panelButton);
  f("button", button);
  f("lockImage", _lockImage);
  f("checkImage", _checkImage);
  f("itemParent", _itemParent);
  f("chestTemplate", _chestTemplate);
  f("itemTemplate", _itemTemplate);
}

void SeasonPassContents::Started() {
  _panelButton->OnClick.Add(this, &SeasonPassContents::TapPanel);
  button->OnClick.Add(this, &SeasonPassContents::Claim);
}

void SeasonPassContents::TapPanel() {
  // A cell with fewer than two items has no chest, so the tap does nothing.
  if (!_chest) return;
  // A new tap sets the full time again, so an earlier tap's countdown cannot close the chest
  // early.
  closeTimer = kChestSeconds;
  _chest->PopOpenClose();
}

void SeasonPassContents::Claim() {
  // The claim is recorded and paid before the cell changes its look.
  if (OnClick) OnClick();
  button->GetNode().SetActive(false);
  _lockImage->SetActive(false);
  _checkImage->SetActive(true);
}

void SeasonPassContents::Step() {
  // At 0 or below the timer is idle, so the chest is closed once, in the frame in which the time
  // runs out.
  if (!_chest || closeTimer <= 0) return;
  closeTimer -= Time::Delta();
  if (closeTimer <= 0) _chest->Close();
}

void SeasonPassContents::SetData(const std::vector<ItemCountData>& items) {
  list = items;
  // The old views and the references to them go together, so a second call does not add to the
  // first. Clearing `_chest` also stops `TapPanel` and `Step` from using a chest of the previous
  // items.
  _itemParent->DestroyChildren();
  _itemList.clear();
  _chest = {};
  for (const ItemCountData& item : list) {
    EndlessOfferItem& view = _itemTemplate.Instantiate(_itemParent.Get());
    view.SetItem(item);
    _itemList.emplace_back(view);
  }
  // One item is shown directly in the cell; two or more are put in a chest that opens on a tap.
  if (_itemList.size() > 1) {
    _chest = _chestTemplate.Instantiate(_itemParent.Get());
    _chest->SetItems(_itemList);
    _chest->SetArea(GetNode());
  }
}

void SeasonPassContents::SetLock(bool isUnlock, bool isRecived) {
  _lockImage->SetActive(!isUnlock);
  button->GetNode().SetActive(isUnlock);
  _checkImage->SetActive(false);
  // An open cell that is claimed or empty shows the check mark and no button. A locked cell keeps
  // its lock even if it was claimed, because the test needs `isUnlock`.
  if (isUnlock && (isRecived || list.empty())) {
    _lockImage->SetActive(false);
    button->GetNode().SetActive(false);
    _checkImage->SetActive(true);
  }
}

void SeasonPassPanel::Describe(Fields& f) {
  f("freeContents", _freeContents);
  f("passContents", _passContents);
  f("numText", _numText);
  f("zeroImage", _zeroImage);
  f("purchaseFirstParent", _purchaseFirstParent);
  f("barImage", _barImage);
}

void SeasonPassPanel::SetData(int index, const SeasonPassRewardData& data) {
  _numText->SetText(std::to_string(index));
  _numText->GetNode().SetActive(index != 0);
  _zeroImage->SetActive(index == 0);
  this->index = index;
  // A pointer, not a copy: the row data must outlive the panel. Here it comes from the reward
  // table.
  this->data = &data;
  // The cells do not know their level or track, so the panel gives each a callback that does.
  _freeContents->OnClick = [this] { ReceiveFree(); };
  _passContents->OnClick = [this] { ReceivePass(); };
  _freeContents->SetData(data.FreeItemDataList);
  _passContents->SetData(data.PassItemDataList);
}

void SeasonPassPanel::SetUnLock(bool isUnlock) {
  this->isUnlock = isUnlock;
  _barImage->SetFillAmount(isUnlock ? 1 : 0);
  const SeasonPassData& season = Season();
  _freeContents->SetLock(isUnlock, season.IsRecive(true, index));
  // The premium cell needs both the level and the purchase, so buying the pass opens the premium
  // cells of levels already reached.
  _passContents->SetLock(isUnlock && season.IsPurchase, season.IsRecive(false, index));
}

void SeasonPassPanel::SetBarAmount(float amount) { _barImage->SetFillAmount(amount); }

void SeasonPassPanel::AddPurchaseFirstObj(const Template<>& obj) { obj.Instantiate(_purchaseFirstParent.Get()); }

void SeasonPassPanel::ReceiveFree() {
  // The claim is recorded first, so that the save in `Receive` includes it.
  Season().ReciveFree(index);
  Receive(data->FreeItemDataList, false);
}

void SeasonPassPanel::ReceivePass() {
  Season().RecivePass(index);
  Receive(data->PassItemDataList, true);
}

// The claim and what it pays are saved together, at once, so that neither reaches the disk without the other.
void SeasonPassPanel::Receive(const std::vector<ItemCountData>& itemDataList, bool isPurchase) {
  auto& wallet = GetModel<ModelWalletDouble>();
  for (const ItemCountData& item : itemDataList) wallet.Add(item.ItemType, item.Count);
  GetModel<ModelSeasonPass>().Save();
  wallet.Save();
  GameEvents::OnSave().Raise();

  SeasonPassContents& cell = isPurchase ? *_passContents : *_freeContents;
  // The icons start after the saves, so an animation that is cut short costs the player nothing.
  Run(Pop(Ref<Node>(cell.GetNode()), itemDataList));
  // Sent last, when the claim is in the record, so the button's badge counts one fewer.
  ModelSeasonPass::SendEvent(ModelSeasonPass::SEASON_PASS_RECIVE);
}

// The items are taken by value because the routine runs on over several frames, after its caller
// has returned.
Routine SeasonPassPanel::Pop(Ref<Node> cell, std::vector<ItemCountData> items) {
  const Ref<SeasonPassListView> view = SeasonPassListView::Instance();
  // Without the list or its icon template there is nothing to play; the reward has already been
  // paid.
  if (!view || !view->RewardIconTemplate()) co_return;
  std::vector<Ref<EndlessOfferItem>> icons;
  for (const ItemCountData& item : items) {
    EndlessOfferItem& icon = view->RewardIconTemplate().Instantiate(cell.Get());
    icon.SetItem(item);
    // All icons are made hidden at the start, and the loop below shows them one at a time.
    icon.GetNode().SetActive(false);
    icons.emplace_back(icon);
  }
  // The icons are spread evenly about the cell's middle: for three of them and a width of 400 the
  // step is 100 and the positions are -100, 0 and 100.
  const float step = SeasonPassListView::kPopWidth / static_cast<float>(icons.size() + 1);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    // An icon may have been destroyed during the wait for the one before it.
    if (!icons[i]) continue;
    Node& node = icons[i]->GetNode();
    node.SetActive(true);
    if (icons[i]->Animator) icons[i]->Animator->SetTrigger("pop");
    const float x = step * static_cast<float>(i + 1) - SeasonPassListView::kPopWidth / 2;
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
    co_await Seconds{kPopSeconds};
  }
}

void SeasonPassListView::Describe(Fields& f) {
  f("itemParent", _itemParent);
  f("rowTemplate", _rowTemplate);
  f("keyNumText", _keyNumText);
  f("keyCountText", _keyCountText);
  f("keyBarImage", _keyBarImage);
  f("soldiersNumText", _soldiersNumText);
  f("scrollContents", _scrollContents);
  f("activateButton", _activateButton);
  f("purchaseFirstObj", _purchaseFirstObj);
  f("cashStackView", _cashStackView);
  f("rewardIconTemplate", _rewardIconTemplate);
}

void SeasonPassListView::Started() {
  _activateButton->OnClick.Add(this, [this] {
    // The list may be gone when the callback runs, so it is held by a `Ref` that is tested first.
    PopUpManager::Instance()->Open(PopUpKey::SeasonPassPurchase, [self = Ref(this)] {
      if (self) self->ChackActivate();
    });
  });
}

void SeasonPassListView::ChackActivate() { _activateButton->GetNode().SetActive(!Season().IsPurchase); }

void SeasonPassListView::Enabled() {
  GameEvents::OnEvent().Add(this, &SeasonPassListView::OnEvent);
  GetModel<ModelWalletDouble>().OnValueChanged.Add(this, &SeasonPassListView::OnBalanceChanged);
  Localizer::Localize(*_soldiersNumText, "season_pass_manual", GameConstant::Get().SeasonPassKeyNeedCount);
  SetCash(GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem));
  // The rows must exist before the scroll or `CatchUp` uses them, and this call builds them the
  // first time.
  ViewUpdate();
  const SeasonPassData& season = Season();
  // With nothing new the list goes straight to the reached level; otherwise it starts from the
  // level last shown and plays the difference.
  if (!season.IsViewChange()) {
    ScrollToLevel(static_cast<float>(season.RewardCount));
  } else {
    Run(CatchUp());
  }
}

void SeasonPassListView::Disabled() {
  GameEvents::OnEvent().Remove(this, &SeasonPassListView::OnEvent);
  GetModel<ModelWalletDouble>().OnValueChanged.Remove(this, &SeasonPassListView::OnBalanceChanged);
}

void SeasonPassListView::OnEvent(const GameEvent& ev) {
  // Redrawing unlocks the premium cells of the levels shown as reached and hides the activate
  // button.
  if (ev.Name == ModelSeasonPass::SEASON_PASS_PURCHASED) ViewUpdate();
}

void SeasonPassListView::OnBalanceChanged(CurrencyKindDouble kind, double /*previous*/, double current) {
  if (kind == CurrencyKindDouble::Gem) SetCash(current);
}

void SeasonPassListView::ViewUpdate() {
  ChackActivate();
  // The rows are built on the first call alone. Later calls keep them and refresh their locks,
  // bars and counts.
  if (isInit) {
    _itemParent->DestroyChildren();
    _panelList.clear();
    for (int i = 0; i < ModelSeasonPass::GetDataCount(); ++i) AddContents(i);
    isInit = false;
    if (!_panelList.empty()) _panelList.front()->AddPurchaseFirstObj(_purchaseFirstObj);
  }
  const SeasonPassData& season = Season();
  for (std::size_t i = 0; i < _panelList.size(); ++i) {
    // The level last shown decides, not the real one, so that newly reached rows stay locked until
    // `CatchUp` opens them.
    _panelList[i]->SetUnLock(static_cast<int>(i) <= season.PreViewRewardCount);
  }
  ShowKeys(season.PreViewKeyCount, season.PreViewRewardCount);
  ChackActivate();
}

void SeasonPassListView::AddContents(int index) {
  SeasonPassPanel& row = _rowTemplate.Instantiate(_itemParent.Get());
  row.SetData(index, ModelSeasonPass::GetRewardData(index));
  _panelList.emplace_back(row);
}

void SeasonPassListView::SetCash(double gems) { _cashStackView->SetCash(gems); }

// One row less than the level, so the row before the reached one stays in view: level 5 scrolls by
// four rows.
void SeasonPassListView::ScrollToLevel(float level) { _scrollContents->SetOffset(level * kRowHeight - kRowHeight); }

// The level is shown as the rows are numbered, from 0: the first row, with its flag, is reached from the start.
void SeasonPassListView::ShowKeys(int keys, int level) {
  const int need = KeysALevel();
  _keyCountText->SetText(std::to_string(keys) + "/" + std::to_string(need));
  _keyBarImage->SetFillAmount(static_cast<float>(keys) / static_cast<float>(need));
  _keyNumText->SetText(std::to_string(level));
}

Routine SeasonPassListView::CatchUp() {
  SeasonPassData& season = Season();
  const int need = KeysALevel();
  const int fromKeys = season.PreViewKeyCount;
  const int fromLevel = season.PreViewRewardCount;
  ScrollToLevel(static_cast<float>(fromLevel));
  // Keys are counted on one scale from the old level's start. With 5 keys a level, going from
  // level 2 with 3 keys to level 4 with 1 key runs from 3 to 11, and on the way 7 shows as 2/5 at
  // level 3.
  const int target = season.KeyCount + (season.RewardCount - fromLevel) * need;

  // The run takes about a second however much was earned.
  for (float t = 0; t < 1; t += Time::Delta()) {
    const int k = fromKeys + ToInt(t * static_cast<float>(target - fromKeys));
    ShowKeys(k % need, fromLevel + k / need);
    co_await NextFrame{};
  }
  // The loop ends before its last step is drawn, so the exact counts are set here.
  ShowKeys(season.KeyCount, season.RewardCount);

  if (season.RewardCount != fromLevel) {
    const int rows = static_cast<int>(_panelList.size());
    for (float t = 0; t < 1; t += Time::Delta()) {
      const float reached = static_cast<float>(fromLevel) + t * static_cast<float>(season.RewardCount - fromLevel);
      const int i = ToInt(reached);
      // Stops before the index leaves the list, which also covers a list with no rows.
      if (i >= rows) break;
      SeasonPassPanel& row = *_panelList[static_cast<std::size_t>(i)];
      // `SetUnLock` fills the row's bar and sets up its cells, so it is called just once for a
      // row.
      if (!row.IsUnlocked()) row.SetUnLock(true);
      // At 2.4 row 2 is open and the bar of row 3 is filled to 0.4.
      if (i + 1 < rows) _panelList[static_cast<std::size_t>(i + 1)]->SetBarAmount(reached - static_cast<float>(i));
      ScrollToLevel(reached);
      co_await NextFrame{};
    }
  }

  // The counters move up before the redraw, which reads them and would otherwise lock the new rows
  // again. It also opens rows that a long frame jumped over. If the routine is stopped earlier the
  // old counters remain, and the next opening plays the progress again.
  season.UpdatePreViewKeyCount();
  ViewUpdate();
}

}  // namespace vesk
